/*
 * Describes the animator graphs of the scene in code. The public functions set up states, curves,
 * events and transitions, compile them on the first call and hand out the same shared result
 * afterwards. The character clips move a named child, so they pose the looks while other code
 * moves the object itself; the camera's clips move the rig. Some states, such as the death and the
 * camera's opening, have no transition leading in and must be played by name.
 */
#include "minigames/red_light_green_light/red_light_animators.h"

#include "minigames/red_light_green_light/red_light_names.h"

namespace tenfold::redlight {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using engine::anim::Keyframe;

static constexpr const char* MODEL = "Model";

// Both runner kinds share this graph; the flag only decides whether the death clip fires the blood
// event.
static std::shared_ptr<const engine::anim::CompiledController> CompileRunner(bool bleeds) {
    AnimatorController c;
    c.AddBool(PARAM_RUN)
        .AddInt(PARAM_CHANGE_IDLE, 1)
        .AddTrigger(TRIGGER_KNOCK_BACK)
        .AddTrigger(TRIGGER_JUMP_GOAL);
    c.AddState("Idle", AnimationClip::Looping(1.2f, "Idle")
                           .Curve(MODEL, CurveProperty::LocalScale,
                                  {{0, {1, 1, 1}}, {0.6f, {1.02f, 0.98f, 1.02f}}, {1.2f, {1, 1, 1}}}));
    // Two bounces per loop to one sway from side to side, so each lean has its own bounce. First
    // and last keys match, which keeps the loop from jumping.
    c.AddState("Run", AnimationClip::Looping(0.4f, "Run")
                          .Curve(MODEL, CurveProperty::LocalPosition,
                                 {{0, {0, 0, 0}},
                                  {0.1f, {0, 0.12f, 0}},
                                  {0.2f, {0, 0, 0}},
                                  {0.3f, {0, 0.12f, 0}},
                                  {0.4f, {0, 0, 0}}})
                          .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                 {{0, {12, 0, 4}}, {0.2f, {12, 0, -4}}, {0.4f, {12, 0, 4}}}));
    // Down in 0.25 s, flat until 0.9 s and up again at 1.2 s, where the event reports the runner
    // standing. Firing it earlier would let the runner steer while still lying down.
    c.AddState("KnockBack",
               AnimationClip::Once(1.2f, "KnockBack")
                   .Curve(MODEL, CurveProperty::LocalEulerAngles,
                          {{0, {0, 0, 0}}, {0.25f, {-75, 0, 0}}, {0.9f, {-75, 0, 0}}, {1.2f, {0, 0, 0}}})
                   .Event(1.2f, EVENT_STAND_UP));
    c.AddState("JumpGoal", AnimationClip::Looping(0.6f, "JumpGoal")
                               .Curve(MODEL, CurveProperty::LocalPosition,
                                      {{0, {0, 0, 0}}, {0.3f, {0, 0.6f, 0}}, {0.6f, {0, 0, 0}}}));
    AnimationClip die =
        AnimationClip::Once(0.6f, STATE_DIE)
            .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {-90, 0, 0}}})
            .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.5f, {0, 0.25f, 0}}});
    if (bleeds) die.Event(0.1f, EVENT_BLOOD);
    c.AddState(STATE_DIE, die);
    // One full turn and one hop per half-second loop; 360 and 0 are the same facing, so the
    // restart does not show.
    c.AddState(STATE_VICTORY,
               AnimationClip::Looping(0.5f, STATE_VICTORY)
                   .Curve(MODEL, CurveProperty::LocalPosition,
                          {{0, {0, 0, 0}}, {0.25f, {0, 0.5f, 0}}, {0.5f, {0, 0, 0}}})
                   .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.5f, {0, 360, 0}}}));
    // Running needs both conditions, while either of the two below is enough to stop. The number
    // starts at 1, so a fresh runner idles even with the bool set.
    c.AddTransition("Idle", "Run").If(PARAM_RUN).Equals(PARAM_CHANGE_IDLE, 0);
    c.AddTransition("Run", "Idle").Equals(PARAM_CHANGE_IDLE, 1);
    c.AddTransition("Run", "Idle").IfNot(PARAM_RUN);
    c.AddAnyStateTransition("KnockBack").If(TRIGGER_KNOCK_BACK);
    // Exit time 1 is the end of the clip, so it plays on to its stand-up event.
    c.AddTransition("KnockBack", "Idle").ExitTime(1.0f);
    c.AddAnyStateTransition("JumpGoal").If(TRIGGER_JUMP_GOAL);
    return c.Compile();
}

std::shared_ptr<const engine::anim::CompiledController> RunnerController() {
    static const auto compiled = CompileRunner(true);
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> BotController() {
    static const auto compiled = CompileRunner(false);
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> AnimalController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddTrigger(TRIGGER_IDLE).AddTrigger(TRIGGER_WALK);
        c.AddState("Idle",
                   AnimationClip::Looping(1.6f, "Peck")
                       .Curve(MODEL, CurveProperty::LocalEulerAngles,
                              {{0, {0, 0, 0}}, {1.0f, {0, 0, 0}}, {1.2f, {25, 0, 0}}, {1.6f, {0, 0, 0}}}));
        c.AddState("Walk", AnimationClip::Looping(0.5f, "Waddle")
                               .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                      {{0, {0, 0, 8}}, {0.25f, {0, 0, -8}}, {0.5f, {0, 0, 8}}}));
        c.AddAnyStateTransition("Idle").If(TRIGGER_IDLE);
        c.AddAnyStateTransition("Walk").If(TRIGGER_WALK);
        return c.Compile();
    }();
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> BombSoldierController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddBool(PARAM_THROW);
        c.AddState("Idle", AnimationClip::Looping(1.0f, "Idle"));
        // The arm goes to 150 degrees by 0.4 s and whips to -40 by 0.55 s; the release at 0.5 s
        // falls within that second swing.
        c.AddState("Throw",
                   AnimationClip::Once(1.0f, "Throw")
                       .Curve("Arm", CurveProperty::LocalEulerAngles,
                              {{0, {0, 0, 0}}, {0.4f, {150, 0, 0}}, {0.55f, {-40, 0, 0}}, {1.0f, {0, 0, 0}}})
                       .Event(0.5f, EVENT_RELEASE_BOMB)
                       .Event(1.0f, EVENT_THROW_COMPLETE));
        c.AddTransition("Idle", "Throw").If(PARAM_THROW);
        // Throw is left only by clearing the bool: the finished clip does not return by itself,
        // and clearing it early breaks off the throw.
        c.AddTransition("Throw", "Idle").IfNot(PARAM_THROW);
        return c.Compile();
    }();
    return compiled;
}

// Poses of the rig under the start area: in front of the runners looking back at them, and
// behind the player looking down the course.
static constexpr Vector3 FRONT_LOW{0, 2.6f, 7.5f}, FRONT_LOW_ANGLES{8, 180, 0};
static constexpr Vector3 FRONT_HIGH{0, 6.0f, 10.0f}, FRONT_HIGH_ANGLES{24, 180, 0};

std::shared_ptr<const engine::anim::CompiledController> CameraController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddState("Idle", AnimationClip::Looping(1.0f, "Idle")
                               .Curve("", CurveProperty::LocalPosition, {{0, FRONT_HIGH}})
                               .Curve("", CurveProperty::LocalEulerAngles, {{0, FRONT_HIGH_ANGLES}}));
        // Ends on the same pose that Idle holds, so the change to Idle does not jump.
        c.AddState("GreenReady",
                   AnimationClip::Once(2.0f, "GreenReady")
                       .Curve("", CurveProperty::LocalPosition, {{0, FRONT_LOW}, {2.0f, FRONT_HIGH}})
                       .Curve("", CurveProperty::LocalEulerAngles,
                              {{0, FRONT_LOW_ANGLES}, {2.0f, FRONT_HIGH_ANGLES}}));
        // Swings round the side at x = 7 rather than straight back over the runners. Yaw goes from
        // 180 on to 360, so halfway it is about 270 and the camera looks in from the side; 360 is
        // the same heading as the follow camera's 0.
        c.AddState("GreenStart", AnimationClip::Once(1.5f, "GreenStart")
                                     .Curve("", CurveProperty::LocalPosition,
                                            {{0, FRONT_HIGH}, {0.75f, {7, 7, 1}}, {1.5f, CAMERA_BEHIND}})
                                     .Curve("", CurveProperty::LocalEulerAngles,
                                            {{0, FRONT_HIGH_ANGLES}, {1.5f, {CAMERA_PITCH, 360, 0}}})
                                     .Event(1.5f, "SetToPrefferedAngle"));
        // No curves here, so this clip leaves the rig's pose to the follow code.
        c.AddState("Follow", AnimationClip::Looping(1.0f, "Follow"));
        c.AddTransition("GreenReady", "Idle").ExitTime(1.0f);
        c.AddTransition("GreenStart", "Follow").ExitTime(1.0f);
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::redlight
