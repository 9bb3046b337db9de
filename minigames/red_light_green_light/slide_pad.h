#pragma once
// A slide pad: a runner on it is carried along the pad's forward at slideSpeed until it
// leaves it.
#include "minigames/red_light_green_light/obstacle.h"

namespace tenfold {

class SlidePad final : public Obstacle {
public:
    float slideSpeed = 7.0f; // metres per second

protected:
    void DoOnTriggerPlayer() override;
    void DoOnTriggerEnemy(enemies& bot) override;
    void DoOnTriggerExitPlayer() override;
    void DoOnTriggerExitEnemy(enemies& bot) override;
};

} // namespace tenfold
