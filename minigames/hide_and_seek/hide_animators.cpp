#include "minigames/hide_and_seek/hide_animators.h"

#include "fighters/character_animation.h"
#include "fighters/fighter_animator.h"
#include "fighters/follow_camera_rig.h"
#include "minigames/hide_and_seek/hide_names.h"

namespace tenfold::hide {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using A = CharacterAnimation;

std::shared_ptr<const engine::anim::CompiledController> FighterController() {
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

static constexpr Vector3 OVERVIEW{0, 46.0f, -26.0f}, OVERVIEW_ANGLES{62, 0, 0};

std::shared_ptr<const engine::anim::CompiledController> CameraController() {
    static const auto compiled =
        CompileFollowCameraController({OVERVIEW, OVERVIEW_ANGLES, CAMERA_BEHIND, CAMERA_PITCH});
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> TimerController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddState(STATE_TIMER_IDLE, AnimationClip::Looping(1.0f, "Idle"));
        c.AddState(STATE_TIMER_FLICK,
                   AnimationClip::Looping(0.5f, STATE_TIMER_FLICK)
                       .Curve("", CurveProperty::LocalScale,
                              {{0, {1, 1, 1}}, {0.25f, {1.25f, 1.25f, 1}}, {0.5f, {1, 1, 1}}}));
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::hide
