#pragma once
// Sets the course up once, at creation, from the red-light level counter: from level 2 on
// the course is longer and holds bumpers, from 3 on animals, from 5 on slide pads, and from
// 8 on bombs thrown from the side.
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tenfold {

class BombRange;
class ObstacleRange;

class GreenGameLevel final : public engine::Component {
public:
    std::vector<engine::Weak<engine::GameObject>> listMoveObjects; // moved back to lengthen the course
    engine::Weak<engine::GameObject> range;                        // the obstacle area, enlarged with it
    engine::Weak<BombRange> bombRange;
    engine::Weak<ObstacleRange> obstacleRange;

    // What a level counter brings.
    struct Stage {
        float lengthen = 0; // metres added to the course
        bool bombs = false;
        int bumperFactor = 0; // each factor is 3 to 5 bumpers
        int padFactor = 0;    // each factor is 5 to 9 slide pads
        bool animals = false;
    };
    static Stage StageFor(int level);

    void SetUp(int level);
    void MoveObject(float distance);

protected:
    void Awake() override;
};

} // namespace tenfold
