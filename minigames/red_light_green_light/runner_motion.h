#pragma once
// The bounce and slide state the runners share. Obstacles start a bounce with a jump
// height and a push direction, or a slide with a direction and a speed; each runner plays
// it out in its frame update: a ground probe, the landing, gravity while bouncing.
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace engine {
class World;
}

namespace tenfold {

class RunnerMotion {
public:
    virtual ~RunnerMotion() = default;

    bool isJumping = false;
    bool isFalling = false;
    bool beingPushed = false;
    bool isGrounded = true;         // the last ground probe
    engine::Vector3 forceDirection; // of the current bounce
    float gravityValue = -9.81f;    // metres per second squared
    engine::Vector3 playerVelocity; // only its vertical part changes
    bool beingSlided = false;
    float slideSpeed = 0.0f;
    engine::Vector3 slideVector;

protected:
    // Rising in a bounce: the probe would find the pad it left.
    bool Rising() const { return isJumping && !isFalling; }
    // The upward speed of a jump `jumpHeight` high; a bad gravity gives none.
    void AddJumpSpeed(float jumpHeight);
    // Probes 0.1 below `groundCheck` for the layer "Ground" into isGrounded, unless rising.
    void ProbeGround(engine::World& world, const engine::GameObject* groundCheck);
    // On the ground and coming down: stops the fall and ends a bounce. True when a bounce ended.
    bool Land();
    // Gravity for one frame of `dt` seconds.
    void ApplyGravity(float dt);
};

} // namespace tenfold
