/*
 * Builds the fighter and camera controllers on first use and hands out the same shared, read-only
 * result afterwards.
 */
#include "minigames/hide_and_seek/hide_animators.h"

#include "fighters/character_animation.h"
#include "fighters/fighter_animator.h"
#include "fighters/follow_camera_rig.h"

namespace tenfold::hide {

using engine::Vector3;
using A = CharacterAnimation;

std::shared_ptr<const engine::anim::CompiledController> FighterController() {
    // A function static is initialised once, even with several threads calling.
    static const auto compiled = CompileFighterController({
        .bools = {A::MOVE, A::JUMP, A::PUNCH, A::STUN},
        .triggers = {A::DIE, A::WIN, A::DEFEAT},
        // Crouched and quick: a hider ducks as it runs.
        .run = {.seconds = 0.32f, .low = -0.12f, .high = -0.04f, .lean = 22, .rock = 5},
        .actions = {{A::PUNCH, PunchPose()}},
        .stuns = true,
        .defeats = true,
    });
    return compiled;
}

// At 46 m up and 62 degrees down, the view meets the ground about 24.5 m ahead, close to the map's
// centre.
static constexpr Vector3 OVERVIEW{0, 46.0f, -26.0f}, OVERVIEW_ANGLES{62, 0, 0};

std::shared_ptr<const engine::anim::CompiledController> CameraController() {
    static const auto compiled =
        CompileFollowCameraController({OVERVIEW, OVERVIEW_ANGLES, CAMERA_BEHIND, CAMERA_PITCH});
    return compiled;
}

} // namespace tenfold::hide
