#pragma once
// Spawns the bot hiders and the seekers at points drawn from the scene's lists (a point is
// used once), stops them all when the match is decided, and counts the caught: the label
// at once, and "Victory" when the last bot hider is caught.
#include <any>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_and_seek_game_boss.h"
#include "minigames/hide_and_seek/hide_and_seek_game_enemy.h"

namespace tenfold {

class HideAndSeekEntityManager final : public engine::Component {
public:
    using Template = std::function<void(engine::GameObject&, int index)>;

    engine::Weak<HideAndSeekCharacter> character;
    std::vector<engine::Weak<HideAndSeekGameEnemy>> enemyList;
    std::vector<engine::Weak<HideAndSeekGameBoss>> bossList;
    Template enemyTemplate;
    Template bossTemplate;
    std::vector<engine::Weak<engine::GameObject>> enemySpawnablePositions;
    std::vector<engine::Weak<engine::GameObject>> bossSpawnablePositions;

    void Spawn(int numberEnemy, int numberBoss, bool readyState);
    void SpawnEnemy(int count, bool readyState);
    void SpawnBoss(int count, bool readyState);
    void StopAllEntitiesAction();
    void OnEnemyDead(const std::any& data);

    std::vector<HideAndSeekGameEnemy*> Enemies() const;
    std::vector<HideAndSeekGameBoss*> Bosses() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::GameObject* TakePoint(std::vector<engine::Weak<engine::GameObject>>& points);
};

} // namespace tenfold
