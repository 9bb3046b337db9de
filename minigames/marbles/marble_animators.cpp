/*
 * Defines the states, clips and transitions that animate the thrower, the guard and the camera
 * rig. Each function builds its controller on the first call, keeps the compiled result in a
 * static and returns that same shared pointer afterwards. The curves address child objects by
 * path, so those names must match the objects built for the scene.
 */
#include "minigames/marbles/marble_animators.h"

#include "minigames/marbles/marble_names.h"

namespace tenfold::marbles {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;

static constexpr const char* MODEL = "Model";
static constexpr const char* ARM = "Model/Arm";

std::shared_ptr<const engine::anim::CompiledController> ThrowerController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddBool(PARAM_THROW_MARBLE);
        c.AddState(STATE_IDLE,
                   AnimationClip::Looping(1.2f, STATE_IDLE)
                       .Curve(MODEL, CurveProperty::LocalScale,
                              {{0, {1, 1, 1}}, {0.6f, {1.02f, 0.98f, 1.02f}}, {1.2f, {1, 1, 1}}}));
        // An underarm swing: back, then forward to the release in front of the chest.
        c.AddState(STATE_THROW,
                   AnimationClip::Once(0.8f, STATE_THROW)
                       .Curve(ARM, CurveProperty::LocalEulerAngles,
                              {{0, {0, 0, 0}}, {0.3f, {-60, 0, 0}}, {0.45f, {0, 0, 0}}, {0.8f, {0, 0, 0}}})
                       .Event(0.45f, EVENT_THROW_MARBLE)
                       .Event(0.8f, EVENT_END_THROW));
        // The full turn ends at 360 degrees, the same pose as 0, so the loop repeats without a
        // visible jump.
        c.AddState(STATE_DANCE,
                   AnimationClip::Looping(0.6f, STATE_DANCE)
                       .Curve(MODEL, CurveProperty::LocalPosition,
                              {{0, {0, 0, 0}}, {0.3f, {0, 0.4f, 0}}, {0.6f, {0, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.6f, {0, 360, 0}}}));
        // The model tips onto its back about its feet and rises by 0.25 meanwhile, which keeps the
        // lying body from sinking into the ground. Both curves finish at 0.5 seconds and hold for
        // the last tenth.
        c.AddState(STATE_DIE,
                   AnimationClip::Once(0.6f, STATE_DIE)
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {-90, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 0.25f, 0}}}));
        // One bool both starts and ends the throw, so it has to be cleared again for the thrower
        // to return to Idle. No transition leads to the dance or death state; code has to play
        // those itself.
        c.AddTransition(STATE_IDLE, STATE_THROW).If(PARAM_THROW_MARBLE);
        c.AddTransition(STATE_THROW, STATE_IDLE).IfNot(PARAM_THROW_MARBLE);
        return c.Compile();
    }();
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> GuardController() {
    static const auto compiled = [] {
        AnimatorController c;
        // This clip has no curves, so the guard simply stands still.
        c.AddState(STATE_IDLE, AnimationClip::Looping(1.6f, STATE_IDLE));
        c.AddState(STATE_FIRE, AnimationClip::Once(0.4f, STATE_FIRE)
                                   .Curve("Model/Gun", CurveProperty::LocalEulerAngles,
                                          {{0, {0, 0, 0}}, {0.08f, {-25, 0, 0}}, {0.4f, {0, 0, 0}}}));
        c.AddState(STATE_DEFEAT,
                   AnimationClip::Once(0.8f, STATE_DEFEAT)
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.8f, {35, 0, 0}}}));
        return c.Compile();
    }();
    return compiled;
}

// The Idle pose and the first key of the Marble clip share these values, so the camera's descent
// starts exactly where it was resting.
static constexpr Vector3 OVERHEAD{0, 9.0f, 1.0f}, OVERHEAD_ANGLES{70, 0, 0};

std::shared_ptr<const engine::anim::CompiledController> MarbleCameraController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddState(STATE_IDLE, AnimationClip::Looping(1.0f, STATE_IDLE)
                                   .Curve("", CurveProperty::LocalPosition, {{0, OVERHEAD}})
                                   .Curve("", CurveProperty::LocalEulerAngles, {{0, OVERHEAD_ANGLES}}));
        c.AddState(STATE_CAMERA_MARBLE,
                   AnimationClip::Once(2.0f, STATE_CAMERA_MARBLE)
                       .Curve("", CurveProperty::LocalPosition, {{0, OVERHEAD}, {2.0f, CAMERA_AIM}})
                       .Curve("", CurveProperty::LocalEulerAngles,
                              {{0, OVERHEAD_ANGLES}, {2.0f, CAMERA_AIM_ANGLES}}));
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::marbles
