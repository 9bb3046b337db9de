#pragma once
// Who fights whom: every 0.1 s, from the scene's first frame to its end, the player's target
// becomes the nearest live bot, and each bot in list order takes the nearest of its fellows
// (who takes it back) unless the player is strictly nearer. Nearest is by straight-line
// distance; ties go to the one met first in the list.
#include <vector>

#include "engine/scene/component.h"

namespace tenfold {

class SurvivalGameCharacter;
class SurvivalGameEnemies;
class SurvivalGameEnemy;

class SurvivalEntityManager final : public engine::Component {
public:
    engine::Weak<SurvivalGameEnemies> enemies;
    engine::Weak<SurvivalGameCharacter> character;
    int numberEnemySpawn = 10; // bots at level 1

    // One pass of the assignment, as the timed sequence runs it.
    void FindNearestTargets();

protected:
    void Start() override;

private:
    engine::Sequence IEFindNearestTarget();
    std::vector<SurvivalGameEnemy*> bots_; // reused by every pass
};

} // namespace tenfold
