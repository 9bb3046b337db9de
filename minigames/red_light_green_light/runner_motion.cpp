/*
 * Turns jump requests, a ground probe and gravity into the vertical speed and bounce flags of a
 * runner. Land trusts the isGrounded left by ProbeGround, so the probe has to run before it in a
 * frame.
 */
#include "minigames/red_light_green_light/runner_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/red_light_green_light/red_light_names.h"

namespace tenfold {

static constexpr float PROBE_LENGTH = 0.1f;

void RunnerMotion::AddJumpSpeed(float jumpHeight) {
    // The clamp keeps a negative product, as from an upward gravity, out of the square root.
    playerVelocity.y += std::sqrt(std::max(0.0f, -gravityValue * jumpHeight));
}

void RunnerMotion::ProbeGround(engine::World& world, const engine::GameObject* groundCheck) {
    // While rising, isGrounded keeps its last value; Land still does nothing then, as the speed is
    // not negative.
    if (Rising() || !groundCheck) return;
    const int ground = world.layers.NameToLayer(redlight::LAYER_GROUND);
    if (ground < 0) {
        isGrounded = false;
        return;
    }
    auto& physics = world.System<engine::physics::PhysicsWorld>();
    isGrounded = physics
                     .Raycast(groundCheck->transform().position(), engine::Vector3::Down(), PROBE_LENGTH,
                              1u << ground, engine::physics::QueryTriggerInteraction::Ignore)
                     .has_value();
}

bool RunnerMotion::Land() {
    if (!isGrounded || playerVelocity.y >= 0) return false;
    playerVelocity.y = 0;
    if (isJumping) isJumping = isFalling = false;
    const bool wasPushed = beingPushed;
    beingPushed = false;
    return wasPushed;
}

void RunnerMotion::ApplyGravity(float dt) {
    playerVelocity.y += gravityValue * dt;
    // Setting isFalling makes Rising() false, which lets the probe look for ground again.
    if (isJumping && playerVelocity.y < 0) isFalling = true;
}

} // namespace tenfold
