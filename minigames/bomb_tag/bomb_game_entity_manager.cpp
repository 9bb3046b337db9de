/*
 * Treats the living bots and the player as one indexed set of fighters, with the bots first in
 * spawn order. Spawn fills the roster and passes the ready state on, GiveBomb resolves an index to
 * a fighter, and FixedUpdate sets the targets that the bots chase or flee. The links to roster and
 * player are weak and are checked on use.
 */
#include "minigames/bomb_tag/bomb_game_entity_manager.h"

#include <limits>
#include <vector>

#include "engine/scene/game_object.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_enemy.h"
#include "minigames/bomb_tag/bomb_tag_names.h"

namespace tenfold {

using engine::Vector3;

void BombGameEntityManager::Spawn(int numberEnemySpawn, bool readyState) {
    BombGameEnemies* roster = enemies.Get();
    if (roster) roster->SpawnEnemy(numberEnemySpawn);
    if (BombGameCharacter* player = character.Get()) player->SetReadyState(readyState);
    if (roster)
        for (BombGameEnemy* bot : roster->Living()) bot->SetReadyState(readyState);
}

// With four living bots, 0 to 3 are bots and 4 is the player, as is any other index outside the
// range. The list is rebuilt on each call, so an index is good only until a bot dies.
void BombGameEntityManager::GiveBomb(int index) {
    std::vector<BombGameEnemy*> bots;
    if (BombGameEnemies* roster = enemies.Get()) bots = roster->Living();
    if (index >= 0 && index < static_cast<int>(bots.size())) {
        bots[static_cast<std::size_t>(index)]->HoldBomb(false, bombtag::FRESH_FUSE);
    } else if (BombGameCharacter* player = character.Get()) {
        player->HoldBomb(false, bombtag::FRESH_FUSE);
    }
}

int BombGameEntityManager::NumberEnemyRemaining() const {
    const BombGameEnemies* roster = enemies.Get();
    return roster ? static_cast<int>(roster->Living().size()) : 0;
}

void BombGameEntityManager::FixedUpdate() {
    BombGameEnemies* roster = enemies.Get();
    if (!roster) return;
    const std::vector<BombGameEnemy*> bots = roster->Living();
    BombGameCharacter* player = character.Get();
    const bool playerFree = player && !player->IsHoldingBomb() && !player->isDead;
    const Vector3 playerAt = player ? player->transform().position() : Vector3{};
    std::vector<Vector3> at(bots.size());
    std::vector<bool> free(bots.size());
    for (std::size_t i = 0; i < bots.size(); ++i) {
        at[i] = bots[i]->transform().position();
        free[i] = !bots[i]->IsHoldingBomb();
    }
    for (std::size_t i = 0; i < bots.size(); ++i) {
        // The bot count stands for "none found", since no valid index reaches it.
        std::size_t nearest = bots.size();
        float best = std::numeric_limits<float>::infinity();
        for (std::size_t j = 0; j < bots.size(); ++j) {
            if (j == i || !free[j]) continue;
            // Squared distances are enough for comparing: a bot 3 m away scores 9 and loses to a
            // player 2 m away, who scores 4.
            const float d = (at[j] - at[i]).SqrMagnitude();
            if (d < best) {
                best = d;
                nearest = j;
            }
        }
        const float toPlayer =
            player ? (playerAt - at[i]).SqrMagnitude() : std::numeric_limits<float>::infinity();
        if (best > toPlayer && playerFree) {
            bots[i]->SetAttackTarget(&player->gameObject());
        } else if (nearest < bots.size()) {
            bots[i]->SetAttackTarget(&bots[nearest]->gameObject());
            // The pair aim at each other. The last write of the step stands, so a later pass can
            // replace either target.
            bots[nearest]->SetAttackTarget(&bots[i]->gameObject());
        } else if (player) {
            // Reached when no other bot is free and the player is dead or holding a bomb.
            bots[i]->SetAttackTarget(&player->gameObject());
        }
    }
}

} // namespace tenfold
