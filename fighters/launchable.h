#pragma once
// What a spring board launches. Player fighters carry the motion state it writes; bot
// fighters jump along the launch direction their own way.
#include "engine/core/math.h"

namespace tenfold {

class LaunchablePlayer {
public:
    virtual ~LaunchablePlayer() = default;
    bool isGrounded = true;
    bool isJumping = false;
    bool beingPushed = false;
    engine::Vector3 forceDirection;
    float gravityValue = -9.81f; // metres per second squared
    engine::Vector3 playerVelocity;
};

class LaunchableBot {
public:
    virtual ~LaunchableBot() = default;
    virtual void Jump(engine::Vector3 direction) = 0;
};

} // namespace tenfold
