#pragma once
// The bots of the match: spawned once on "ReadyGame" at spawn points drawn without
// repeats, armed by level (knives for a share, the rest an axe or a spear), and counted off
// as they die; 1 s after the last death the match is won, unless it is decided already.
#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tenfold {

class SurvivalGameEnemy;

class SurvivalGameEnemies final : public engine::Component {
public:
    std::vector<engine::Weak<SurvivalGameEnemy>> listEnemy; // live bots, in spawn order
    std::vector<engine::Vector3> spawnablePositions;        // each used once
    // Builds the bot numbered `index` into an empty object.
    std::function<void(engine::GameObject&, int index)> enemyTemplate;
    engine::Weak<engine::GameObject> arenaCentre;

    // How many of `n` bots start with a knife at level `level`: all at 1, a fifth fewer each
    // level up to 4, a third from 5 on. Whole numbers only, so 6 of 6 never floors to 5.
    static int KnifeCount(int n, int level);
    // Up to `count` bots, as many as there are spawn points; returns how many appeared.
    int SpawnEnemy(int count, int level);
    void SetReadyState(bool ready);
    std::vector<SurvivalGameEnemy*> Living() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnEnemyDead(const std::any& data);
    void OnGameOver(const std::any&);
    void CheckVictory();
    engine::Sequence VictoryAfter();
    bool subscribed_ = false;
    bool victoryPending_ = false;
};

} // namespace tenfold
