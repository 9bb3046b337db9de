/*
 * Draws spawn points, builds the hiders and seekers on them from the scene's templates, and keeps
 * both groups as weak references. Callers work on them through snapshots of the ones still alive,
 * so an object destroyed elsewhere drops out by itself. A death notice from the observer bus takes
 * its hider off the list; the length left feeds the panel and, at zero, a victory notice.
 * Templates and point lists have to be filled in before spawning starts.
 */
#include "minigames/hide_and_seek/hide_and_seek_entity_manager.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/hide_and_seek/hide_and_seek_game_ui.h"
#include "shell/gamemanager.h"

namespace tenfold {

// The subscription and its removal in OnDestroy name the same key, object and method, so change
// both together.
void HideAndSeekEntityManager::Awake() {
    Observer::Instance().AddObserver(ObserverKey::EnemyDead, this, &HideAndSeekEntityManager::OnEnemyDead);
}

void HideAndSeekEntityManager::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::EnemyDead, this, &HideAndSeekEntityManager::OnEnemyDead);
}

void HideAndSeekEntityManager::Spawn(int numberEnemy, int numberBoss, bool readyState) {
    SpawnEnemy(numberEnemy, readyState);
    SpawnBoss(numberBoss, readyState);
}

engine::GameObject*
HideAndSeekEntityManager::TakePoint(std::vector<engine::Weak<engine::GameObject>>& points) {
    // Expired points go first, so the draw runs only over points that still exist.
    std::erase_if(points, [](const engine::Weak<engine::GameObject>& p) { return !p; });
    if (points.empty()) return nullptr;
    // Range has to leave out its upper bound for integers: three points give 0, 1 or 2, all valid
    // indices.
    const int pick = world().random.Range(0, static_cast<int>(points.size()));
    engine::GameObject* point = points[static_cast<std::size_t>(pick)].Get();
    points.erase(points.begin() + pick);
    return point;
}

void HideAndSeekEntityManager::SpawnEnemy(int count, bool readyState) {
    if (!enemyTemplate) {
        engine::Log::Warning("HideAndSeekEntityManager: no hider template to spawn from");
        return;
    }
    // The list may still hold expired points here, so the count can be too high; the null from
    // TakePoint then ends the loop early.
    count = std::min(count, static_cast<int>(enemySpawnablePositions.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* point = TakePoint(enemySpawnablePositions);
        if (!point) break;
        // Numbering goes on from the hiders already listed: with five in the list the next is
        // Hider5. SpawnBoss clears its list and starts from 0 instead.
        const int index = static_cast<int>(enemyList.size());
        engine::GameObject* go = world().Instantiate(
            [&](engine::GameObject& g) { enemyTemplate(g, index); }, "Hider" + std::to_string(index),
            point->transform().position(), engine::Quaternion::Identity(), &gameObject());
        auto* bot = go->GetComponent<HideAndSeekGameEnemy>();
        if (!bot) continue;
        bot->SetReadyState(readyState);
        enemyList.emplace_back(bot);
    }
    // Runs once after the loop, when enemyList already holds the whole batch.
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->SetupSkinEnemy();
}

void HideAndSeekEntityManager::SpawnBoss(int count, bool readyState) {
    bossList.clear();
    if (!bossTemplate) {
        engine::Log::Warning("HideAndSeekEntityManager: no seeker template to spawn from");
        return;
    }
    count = std::min(count, static_cast<int>(bossSpawnablePositions.size()));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* point = TakePoint(bossSpawnablePositions);
        if (!point) break;
        // Seekers face opposite to their point: a point turned 90 degrees gives a seeker turned
        // 270. Hiders ignore their point's rotation.
        const engine::Quaternion turned =
            point->transform().rotation() * engine::Quaternion::Euler(0, 180, 0);
        engine::GameObject* go = world().Instantiate([&](engine::GameObject& g) { bossTemplate(g, i); },
                                                     "Seeker" + std::to_string(i),
                                                     point->transform().position(), turned, &gameObject());
        auto* boss = go->GetComponent<HideAndSeekGameBoss>();
        if (!boss) continue;
        boss->SetReadyState(readyState);
        bossList.emplace_back(boss);
    }
}

// The result is a separate vector, so enemyList may change while a caller loops over it. The
// pointers are plain ones, for use at once and not for keeping.
std::vector<HideAndSeekGameEnemy*> HideAndSeekEntityManager::Enemies() const {
    std::vector<HideAndSeekGameEnemy*> out;
    for (auto& weak : enemyList)
        if (HideAndSeekGameEnemy* bot = weak.Get()) out.push_back(bot);
    return out;
}

std::vector<HideAndSeekGameBoss*> HideAndSeekEntityManager::Bosses() const {
    std::vector<HideAndSeekGameBoss*> out;
    for (auto& weak : bossList)
        if (HideAndSeekGameBoss* boss = weak.Get()) out.push_back(boss);
    return out;
}

void HideAndSeekEntityManager::StopAllEntitiesAction() {
    for (HideAndSeekGameEnemy* bot : Enemies()) bot->StopAction();
    for (HideAndSeekGameBoss* boss : Bosses()) boss->StopAction();
}

void HideAndSeekEntityManager::OnEnemyDead(const std::any& data) {
    // The pointer form of any_cast gives null for another payload type instead of throwing, so
    // such a notice is ignored.
    const auto* body = std::any_cast<engine::GameObject*>(&data);
    if (!body) return;
    const std::size_t before = enemyList.size();
    std::erase_if(enemyList, [&](const engine::Weak<HideAndSeekGameEnemy>& bot) {
        return !bot || &bot->gameObject() == *body;
    });
    if (enemyList.size() == before) return; // not one of ours
    const int left = static_cast<int>(enemyList.size());
    if (HideAndSeekGameUI* panel = HideAndSeekGameUI::Find()) panel->SetEnemyLeft(left);
    if (left == 0) Observer::Instance().Notify(ObserverKey::Victory);
}

} // namespace tenfold
