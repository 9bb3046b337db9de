#pragma once
// The bot roster: spawns bots from its template at distinct random spawn points, keeps the
// living ones in spawn order, updates the fighters-left label as they go, and notifies
// "Victory" when the last one is gone. On "GameOver" every bot stops and cheers.
//
// It should hear "EnemyDead" before the match manager, so a fresh deal counts the bots
// without the dead one: the scene builder creates it first.
#include <any>
#include <functional>
#include <vector>

#include "engine/scene/game_object.h"

namespace tenfold {

class BombGameEnemy;

class BombGameEnemies final : public engine::Component {
public:
    // Builds one bot on the object given, the `index`-th spawned (for its looks).
    using BotTemplate = std::function<void(engine::GameObject& bot, int index)>;

    std::vector<engine::Weak<BombGameEnemy>> listEnemy;
    std::vector<engine::Weak<engine::GameObject>> spawnablePositions;
    BotTemplate enemyTemplate;

    // min(count, spawn points) bots, each at a point drawn from those left, turned to face back.
    void SpawnEnemy(int count);
    void GiveBomb(int index);
    int GetNumberEnemyRemaining() const { return static_cast<int>(Living().size()); }
    void StopAction();
    void SetUpEnemySkin();
    // The bots of `listEnemy` still alive, in spawn order.
    std::vector<BombGameEnemy*> Living() const;

    void OnEnemyDead(const std::any& data);
    void OnGameOver(const std::any& data);

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace tenfold
