/*
 * Pairs fighters off on a timer: Start launches an endless sequence that waits, runs a pass and
 * waits again. A pass gathers the roster's surviving bots and their positions, then writes targets
 * straight into the player and the bots. Distances all come from that one snapshot, so they agree
 * throughout the pass.
 */
#include "minigames/survival/survival_entity_manager.h"

#include <limits>

#include "engine/scene/game_object.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_game_enemy.h"

namespace tenfold {

using engine::Vector3;

static constexpr float PERIOD = 0.1f; // seconds between passes

void SurvivalEntityManager::Start() {
    StartSequence(IEFindNearestTarget());
}

engine::Sequence SurvivalEntityManager::IEFindNearestTarget() {
    while (true) {
        co_await engine::WaitForSeconds(PERIOD);
        FindNearestTargets();
    }
}

void SurvivalEntityManager::FindNearestTargets() {
    const SurvivalGameEnemies* roster = enemies.Get();
    if (!roster) return;
    // Refilled from the weak references on each pass, because raw pointers kept from an earlier
    // one could outlive their bots.
    bots_.clear();
    for (auto& weak : roster->listEnemy)
        if (SurvivalGameEnemy* bot = weak.Get()) bots_.push_back(bot);
    std::vector<Vector3> at;
    at.reserve(bots_.size());
    for (SurvivalGameEnemy* bot : bots_) at.push_back(bot->transform().position());
    SurvivalGameCharacter* player = character.Get();
    const Vector3 me = player ? player->transform().position() : Vector3{};

    if (player && !bots_.empty()) {
        std::size_t best = 0;
        float bestSqr = std::numeric_limits<float>::infinity();
        for (std::size_t i = 0; i < bots_.size(); ++i)
            if (float d = (at[i] - me).SqrMagnitude(); d < bestSqr) {
                bestSqr = d;
                best = i;
            }
        player->targetEnemy = &bots_[best]->gameObject();
    }
    for (std::size_t i = 0; i < bots_.size(); ++i) {
        std::size_t nearest = i;
        float nearestSqr = std::numeric_limits<float>::infinity();
        for (std::size_t j = 0; j < bots_.size(); ++j) {
            if (j == i) continue;
            if (float d = (at[j] - at[i]).SqrMagnitude(); d < nearestSqr) {
                nearestSqr = d;
                nearest = j;
            }
        }
        // A lone bot still has infinity here, so the player wins at any distance.
        if (player && (me - at[i]).SqrMagnitude() < nearestSqr) {
            bots_[i]->attackTarget = &player->gameObject();
        } else if (nearest != i) {
            bots_[i]->attackTarget = &bots_[nearest]->gameObject();
            // This can replace an earlier choice. With bots at 0, 1 and 3 on a line and the player
            // far off, the second first takes the one at 0, but the third's turn leaves it aimed
            // at 3.
            bots_[nearest]->attackTarget = &bots_[i]->gameObject();
        }
    }
}

} // namespace tenfold
