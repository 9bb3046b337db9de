/*
 * Spawns the bots, keeps the list of those still alive and turns an empty list into a victory.
 * SpawnEnemy fills listEnemy and OnEnemyDead takes bots out of it; both lead to CheckVictory,
 * which starts a single delayed Victory notice. A GameOver notice stops the bots that are left.
 */
#include "minigames/survival/survival_game_enemies.h"

#include <algorithm>
#include <string>

#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/survival/survival_game_enemy.h"
#include "minigames/survival/survival_game_manager.h"
#include "shell/gamemanager.h"

namespace tenfold {

static constexpr float VICTORY_DELAY = 1.0f; // seconds after the last bot's death

void SurvivalGameEnemies::Start() {
    subscribed_ = true;
    Observer::Instance().AddObserver(ObserverKey::EnemyDead, this, &SurvivalGameEnemies::OnEnemyDead);
    Observer::Instance().AddObserver(ObserverKey::GameOver, this, &SurvivalGameEnemies::OnGameOver);
}

void SurvivalGameEnemies::OnDestroy() {
    // Start may not have run before the object goes; then there is nothing to remove.
    if (!subscribed_) return;
    Observer::Instance().RemoveObserver(ObserverKey::EnemyDead, this, &SurvivalGameEnemies::OnEnemyDead);
    Observer::Instance().RemoveObserver(ObserverKey::GameOver, this, &SurvivalGameEnemies::OnGameOver);
}

// Multiplies before dividing to keep whole numbers exact. Ten bots get 10, 8, 6 and 4 knives at
// levels 1 to 4, then 3 from level 5 on. Levels below 1 count as 1.
int SurvivalGameEnemies::KnifeCount(int n, int level) {
    level = std::max(1, level);
    return level <= 4 ? n * (6 - level) / 5 : n / 3;
}

int SurvivalGameEnemies::SpawnEnemy(int count, int level) {
    listEnemy.clear();
    // Draws from a copy and stores the remainder at the end, so a later call cannot reuse a point.
    std::vector<engine::Vector3> points = spawnablePositions;
    const int n = std::max(0, std::min(count, static_cast<int>(points.size())));
    const int knives = KnifeCount(n, level);
    for (int i = 0; i < n && enemyTemplate; ++i) {
        // The range is never empty here: n is at most the number of points, and each round removes
        // one.
        const int pick = world().random.Range(0, static_cast<int>(points.size()));
        const engine::Vector3 at = points[static_cast<std::size_t>(pick)];
        points.erase(points.begin() + pick);
        engine::GameObject* go =
            world().Instantiate([&](engine::GameObject& made) { enemyTemplate(made, i); },
                                "Bot" + std::to_string(i), at, engine::Quaternion::Identity(), &gameObject());
        auto* bot = go->GetComponent<SurvivalGameEnemy>();
        // An object without the bot component stays off the list, so it cannot hold up the
        // victory.
        if (!bot) continue;
        bot->arenaCentre = arenaCentre;
        // The first bots get the knives: with 10 at level 3, Bot0 to Bot5 do and the other four
        // draw.
        if (i < knives)
            bot->SetWeapon(AblityType::Knife);
        else
            bot->RandomWeapon();
        listEnemy.emplace_back(bot);
    }
    spawnablePositions = std::move(points);
    if (Gamemanager* manager = Gamemanager::ins.Get()) manager->SetupSkinEnemy();
    // With no spawn point at all nobody is left to fight: the match is won as if all died.
    if (listEnemy.empty()) CheckVictory();
    return static_cast<int>(listEnemy.size());
}

void SurvivalGameEnemies::SetReadyState(bool ready) {
    for (SurvivalGameEnemy* bot : Living()) bot->SetReadyState(ready);
}

// Builds a new vector, so a caller can loop over it even if listEnemy changes meanwhile. The
// pointers are raw and meant for use at once, not for keeping.
std::vector<SurvivalGameEnemy*> SurvivalGameEnemies::Living() const {
    std::vector<SurvivalGameEnemy*> out;
    out.reserve(listEnemy.size());
    for (auto& weak : listEnemy)
        if (SurvivalGameEnemy* bot = weak.Get(); bot && !bot->isDead) out.push_back(bot);
    return out;
}

void SurvivalGameEnemies::OnEnemyDead(const std::any& data) {
    // The payload must hold exactly a GameObject pointer; anything else is ignored. The erase
    // below also drops entries whose bot is already gone.
    const auto* body = std::any_cast<engine::GameObject*>(&data);
    if (!body) return;
    std::erase_if(listEnemy, [&](const engine::Weak<SurvivalGameEnemy>& bot) {
        return !bot || &bot->gameObject() == *body;
    });
    CheckVictory();
}

void SurvivalGameEnemies::CheckVictory() {
    if (!listEnemy.empty() || victoryPending_) return;
    // Nothing here lowers this flag again, so further calls cannot start a second notice.
    victoryPending_ = true;
    StartSequence(VictoryAfter());
}

engine::Sequence SurvivalGameEnemies::VictoryAfter() {
    co_await engine::WaitForSeconds(VICTORY_DELAY);
    // Asked after the wait, because the match may be decided during it, for instance by the
    // player's death.
    const SurvivalGameManager* match = SurvivalGameManager::Existing();
    if (match && match->isCompleteGame) co_return;
    Observer::Instance().Notify(ObserverKey::Victory);
}

void SurvivalGameEnemies::OnGameOver(const std::any&) {
    for (SurvivalGameEnemy* bot : Living()) bot->StopAction();
}

} // namespace tenfold
