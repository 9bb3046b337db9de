/*
 * Spawns the match's bots, deals bombs to them and tracks who is left. SpawnEnemy fills a list of
 * weak references that the other methods work from; an EnemyDead notification takes its bot off
 * the list, updates the panel and, once the list is empty, sends Victory. GameOver stops the bots
 * still alive.
 */
#include "minigames/bomb_tag/bomb_game_enemies.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/bomb_tag/bomb_game_enemy.h"
#include "minigames/bomb_tag/bomb_game_ui.h"
#include "minigames/bomb_tag/bomb_tag_names.h"
#include "shell/gamemanager.h"

namespace tenfold {

void BombGameEnemies::Awake() {
    Observer::Instance().AddObserver(ObserverKey::EnemyDead, this, &BombGameEnemies::OnEnemyDead);
    Observer::Instance().AddObserver(ObserverKey::GameOver, this, &BombGameEnemies::OnGameOver);
}

void BombGameEnemies::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::EnemyDead, this, &BombGameEnemies::OnEnemyDead);
    Observer::Instance().RemoveObserver(ObserverKey::GameOver, this, &BombGameEnemies::OnGameOver);
}

void BombGameEnemies::SpawnEnemy(int count) {
    if (!enemyTemplate) {
        engine::Log::Warning("BombGameEnemies: no bot template to spawn from");
        return;
    }
    // A separate list, so that taking out each used point keeps any entry from being used twice
    // and leaves spawnablePositions as it was. Asking for 5 bots with 3 points gives 3.
    std::vector<engine::GameObject*> points;
    for (auto& p : spawnablePositions)
        if (p) points.push_back(p.Get());
    listEnemy.clear();
    const int spawns = std::min(count, static_cast<int>(points.size()));
    for (int i = 0; i < spawns; ++i) {
        const int pick = world().random.Range(0, static_cast<int>(points.size()));
        engine::GameObject* point = points[static_cast<std::size_t>(pick)];
        points.erase(points.begin() + pick);
        // Half a turn about the vertical makes the bot face opposite to its spawn point's forward.
        const engine::Quaternion turned =
            point->transform().rotation() * engine::Quaternion::Euler(0, 180, 0);
        engine::GameObject* bot = world().Instantiate([&](engine::GameObject& go) { enemyTemplate(go, i); },
                                                      "Bot" + std::to_string(i),
                                                      point->transform().position(), turned, &gameObject());
        if (auto* enemy = bot->GetComponent<BombGameEnemy>()) listEnemy.emplace_back(enemy);
    }
    SetUpEnemySkin();
}

// The index counts living bots, not list entries: with bots 0 to 3 and bot 1 dead, index 1 means
// bot 2. An index out of range does nothing.
void BombGameEnemies::GiveBomb(int index) {
    const std::vector<BombGameEnemy*> bots = Living();
    if (index >= 0 && index < static_cast<int>(bots.size()))
        bots[static_cast<std::size_t>(index)]->HoldBomb(false, bombtag::FRESH_FUSE);
}

std::vector<BombGameEnemy*> BombGameEnemies::Living() const {
    std::vector<BombGameEnemy*> out;
    out.reserve(listEnemy.size());
    // Skips destroyed bots as well as those marked dead but not yet taken off the list.
    for (auto& weak : listEnemy)
        if (BombGameEnemy* bot = weak.Get(); bot && !bot->isDead) out.push_back(bot);
    return out;
}

void BombGameEnemies::StopAction() {
    for (BombGameEnemy* bot : Living()) bot->StopAction();
}

void BombGameEnemies::SetUpEnemySkin() {
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->SetupSkinEnemy();
}

void BombGameEnemies::OnEnemyDead(const std::any& data) {
    const auto* body = std::any_cast<engine::GameObject*>(&data);
    if (!body) return;
    // References to bots already destroyed go as well, so the count below and the Victory test
    // cover only bots that still exist.
    std::erase_if(listEnemy, [&](const engine::Weak<BombGameEnemy>& bot) {
        return !bot || &bot->gameObject() == *body;
    });
    const int left = static_cast<int>(listEnemy.size());
    if (BombGameUI* panel = BombGameUI::Find()) panel->SetEnemyLeft(left);
    if (left == 0) Observer::Instance().Notify(ObserverKey::Victory);
}

void BombGameEnemies::OnGameOver(const std::any&) {
    StopAction();
}

} // namespace tenfold
