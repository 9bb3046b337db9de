#pragma once
// A bumper: a runner entering it bounces forwards (isFront, the front height) or backwards
// (isBack, the back height). A counting bounce sets a bot moving, so the doll may catch it.
#include "minigames/red_light_green_light/obstacle.h"

namespace tenfold {

class BounceObject final : public Obstacle {
public:
    bool isFront = false; // wins over isBack when both are set
    bool isBack = false;
    float jumpFrontHeight = 0.4f; // metres
    float jumpBackHeight = 0.5f;

    engine::Vector3 BounceDirection() const;
    float BounceHeight() const;

protected:
    void DoOnTriggerPlayer() override;
    void DoOnTriggerEnemy(enemies& bot) override;
};

} // namespace tenfold
