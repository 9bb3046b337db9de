/*
 * Builds the jumper's state machine in code: five keyframed clips that move, squash and turn the
 * model, and the transitions between them. One trigger leads from rest to the ready stance, a bool
 * holds the leap, and a second trigger starts the goal hop. No transition enters the fall state,
 * so it has to be played by its name.
 */
#include "minigames/glass_bridge/glass_animators.h"

#include "engine/anim/animation_clip.h"
#include "minigames/glass_bridge/glass_names.h"

namespace tenfold::glass {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;

static constexpr const char* MODEL = "Model";

// The lambda runs on the first call only; later calls hand out the same const controller.
std::shared_ptr<const engine::anim::CompiledController> JumperController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddTrigger(TRIGGER_READY).AddBool(PARAM_JUMP_FLY).AddTrigger(TRIGGER_JUMP_GOAL);
        c.AddState("Idle", AnimationClip::Looping(1.2f, "Idle")
                               .Curve(MODEL, CurveProperty::LocalScale,
                                      {{0, {1, 1, 1}}, {0.6f, {1.02f, 0.98f, 1.02f}}, {1.2f, {1, 1, 1}}}));
        c.AddState("Ready",
                   AnimationClip::Looping(0.8f, "Ready")
                       .Curve(MODEL, CurveProperty::LocalScale,
                              {{0, {1, 0.94f, 1}}, {0.4f, {1.03f, 0.9f, 1.03f}}, {0.8f, {1, 0.94f, 1}}})
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {8, 0, 0}}, {0.8f, {8, 0, 0}}}));
        // A leap of one second: up and over, tucked at the top, stretched out for the landing.
        c.AddState(
            "Jump",
            AnimationClip::Once(1.0f, "Jump")
                .Curve(MODEL, CurveProperty::LocalPosition,
                       {{0, {0, 0, 0}}, {0.45f, {0, 1.7f, 0}}, {0.85f, {0, 0.2f, 0}}, {1.0f, {0, 0, 0}}})
                .Curve(MODEL, CurveProperty::LocalScale,
                       {{0, {1, 0.85f, 1}},
                        {0.15f, {0.95f, 1.1f, 0.95f}},
                        {0.45f, {1.05f, 0.8f, 1.05f}},
                        {0.9f, {1, 1.05f, 1}},
                        {1.0f, {1, 0.9f, 1}}})
                .Curve(MODEL, CurveProperty::LocalEulerAngles,
                       {{0, {0, 0, 0}}, {0.45f, {20, 0, 0}}, {1.0f, {0, 0, 0}}}));
        // One hop and one full turn every 0.6 s; 360 degrees looks the same as 0, so the loop
        // restarts without a jerk.
        c.AddState("JumpGoal",
                   AnimationClip::Looping(0.6f, "JumpGoal")
                       .Curve(MODEL, CurveProperty::LocalPosition,
                              {{0, {0, 0, 0}}, {0.3f, {0, 0.8f, 0}}, {0.6f, {0, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.6f, {0, 360, 0}}}));
        // Yaw runs 0, 180, 360 while pitch and roll end where they began, so the tumble loops
        // without a seam.
        c.AddState(
            STATE_FALL,
            AnimationClip::Looping(0.9f, STATE_FALL)
                .Curve(MODEL, CurveProperty::LocalEulerAngles,
                       {{0, {-20, 0, 25}}, {0.45f, {-35, 180, -25}}, {0.9f, {-20, 360, 25}}})
                .Curve(
                    MODEL, CurveProperty::LocalScale,
                    {{0, {1.1f, 0.95f, 1.1f}}, {0.45f, {0.95f, 1.1f, 0.95f}}, {0.9f, {1.1f, 0.95f, 1.1f}}}));
        c.AddTransition("Idle", "Ready").If(TRIGGER_READY);
        c.AddTransition("Idle", "Jump").If(PARAM_JUMP_FLY);
        c.AddTransition("Ready", "Jump").If(PARAM_JUMP_FLY);
        // Clearing the bool, not the end of the one-second clip, brings Ready back; no transition
        // returns to Idle.
        c.AddTransition("Jump", "Ready").IfNot(PARAM_JUMP_FLY);
        // Can cut in from whatever state is playing, a leap included.
        c.AddAnyStateTransition("JumpGoal").If(TRIGGER_JUMP_GOAL);
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::glass
