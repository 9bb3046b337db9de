/*
 * Compiles the fighter and camera animator controllers on first request and hands the same shared
 * instance to later callers.
 */
#include "minigames/bomb_tag/bomb_tag_animators.h"

#include "fighters/character_animation.h"
#include "fighters/fighter_animator.h"
#include "fighters/follow_camera_rig.h"

namespace tenfold::bombtag {

using engine::Vector3;
using A = CharacterAnimation;

std::shared_ptr<const engine::anim::CompiledController> FighterController() {
    // The local static is initialised once, on the first call. In `.actions` only the punch is
    // given a pose.
    static const auto compiled = CompileFighterController({
        .bools = {A::MOVE, A::JUMP, A::PUNCH, A::STUN, A::SMASH, A::THROW_KNIVE, A::AXE, A::SPEAR},
        .triggers = {A::DIE, A::FALL, A::WIN, A::DEFEAT, A::REVIVE},
        .run = {.seconds = 0.36f, .low = 0, .high = 0.1f, .lean = 10, .rock = 5},
        .actions = {{A::PUNCH, PunchPose()}},
        .stuns = true,
        .flattensOnDeath = true,
        .revives = true,
        .defeats = true,
        .falls = true,
        .flies = true,
    });
    return compiled;
}

// The rig in world space, the player standing at the arena's centre.
static constexpr Vector3 OVERVIEW{0, 30.0f, -18.0f}, OVERVIEW_ANGLES{60, 0, 0};

std::shared_ptr<const engine::anim::CompiledController> CameraController() {
    // The first pair is the view over the arena, 30 up at 60 degrees; the second is the follow
    // view, 20 up and 12.5 back at 58 degrees.
    static const auto compiled =
        CompileFollowCameraController({OVERVIEW, OVERVIEW_ANGLES, CAMERA_BEHIND, CAMERA_PITCH});
    return compiled;
}

} // namespace tenfold::bombtag
