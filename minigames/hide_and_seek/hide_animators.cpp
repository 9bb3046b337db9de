#include "minigames/hide_and_seek/hide_animators.h"

#include "fighters/character_animation.h"
#include "minigames/hide_and_seek/hide_names.h"

namespace tenfold::hide {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using A = CharacterAnimation;

static constexpr const char* MODEL = "Model";
static constexpr const char* ARM = "Model/ArmR";

static AnimationClip Pose(const char* name, float seconds, bool loops) {
    return loops ? AnimationClip::Looping(seconds, name) : AnimationClip::Once(seconds, name);
}

std::shared_ptr<const engine::anim::CompiledController> FighterController() {
    static const auto compiled = [] {
        AnimatorController c;
        for (const char* flag : {A::MOVE, A::JUMP, A::PUNCH, A::STUN}) c.AddBool(flag);
        for (const char* trigger : {A::DIE, A::WIN, A::DEFEAT}) c.AddTrigger(trigger);
        c.AddState(A::STATE_IDLE,
                   Pose("Idle", 1.2f, true)
                       .Curve(MODEL, CurveProperty::LocalScale,
                              {{0, {1, 1, 1}}, {0.6f, {1.03f, 0.97f, 1.03f}}, {1.2f, {1, 1, 1}}}));
        // Crouched and quick: a hider ducks as it runs.
        c.AddState("Run", Pose("Run", 0.32f, true)
                              .Curve(MODEL, CurveProperty::LocalPosition,
                                     {{0, {0, -0.12f, 0}},
                                      {0.08f, {0, -0.04f, 0}},
                                      {0.16f, {0, -0.12f, 0}},
                                      {0.24f, {0, -0.04f, 0}},
                                      {0.32f, {0, -0.12f, 0}}})
                              .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                     {{0, {22, 0, 5}}, {0.16f, {22, 0, -5}}, {0.32f, {22, 0, 5}}}));
        c.AddState(
            A::JUMP,
            Pose("Jump", 0.5f, true).Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {-15, 0, 0}}}));
        c.AddState(A::PUNCH, Pose("Punch", 0.35f, false)
                                 .Curve(ARM, CurveProperty::LocalEulerAngles,
                                        {{0, {0, 0, 0}}, {0.12f, {-100, 0, 0}}, {0.35f, {0, 0, 0}}})
                                 .Event(0.35f, "EndPunchAnim"));
        c.AddState(A::STUN, Pose("Stun", 0.6f, true)
                                .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                       {{0, {0, 0, 12}}, {0.3f, {0, 0, -12}}, {0.6f, {0, 0, 12}}}));
        c.AddState(A::DIE,
                   Pose("Die", 0.8f, false)
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.4f, {-90, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.4f, {0, 0.25f, 0}}})
                       .Event(0.8f, "OnEndDie"));
        c.AddState(A::WIN, Pose("Win", 0.6f, true)
                               .Curve(MODEL, CurveProperty::LocalPosition,
                                      {{0, {0, 0, 0}}, {0.3f, {0, 0.5f, 0}}, {0.6f, {0, 0, 0}}})
                               .Curve(ARM, CurveProperty::LocalEulerAngles, {{0, {-170, 0, 0}}}));
        c.AddState(
            A::DEFEAT,
            Pose("Defeat", 1.0f, true).Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {25, 0, 0}}}));
        for (const char* from : {A::STATE_IDLE, "Run"}) {
            c.AddTransition(from, A::PUNCH).If(A::PUNCH);
            c.AddTransition(from, A::JUMP).If(A::JUMP);
        }
        c.AddTransition(A::STATE_IDLE, "Run").If(A::MOVE);
        c.AddTransition("Run", A::STATE_IDLE).IfNot(A::MOVE);
        c.AddTransition(A::PUNCH, A::STATE_IDLE).IfNot(A::PUNCH);
        c.AddTransition(A::JUMP, A::STATE_IDLE).IfNot(A::JUMP);
        c.AddAnyStateTransition(A::STUN).If(A::STUN);
        c.AddTransition(A::STUN, A::STATE_IDLE).IfNot(A::STUN);
        c.AddAnyStateTransition(A::DIE).If(A::DIE);
        c.AddAnyStateTransition(A::WIN).If(A::WIN);
        c.AddAnyStateTransition(A::DEFEAT).If(A::DEFEAT);
        return c.Compile();
    }();
    return compiled;
}

static constexpr Vector3 OVERVIEW{0, 46.0f, -26.0f}, OVERVIEW_ANGLES{62, 0, 0};

std::shared_ptr<const engine::anim::CompiledController> CameraController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddState("Idle", AnimationClip::Looping(1.0f, "Idle")
                               .Curve("", CurveProperty::LocalPosition, {{0, OVERVIEW}})
                               .Curve("", CurveProperty::LocalEulerAngles, {{0, OVERVIEW_ANGLES}}));
        c.AddState("General",
                   AnimationClip::Once(2.0f, "General")
                       .Curve("", CurveProperty::LocalPosition, {{0, OVERVIEW}, {2.0f, CAMERA_BEHIND}})
                       .Curve("", CurveProperty::LocalEulerAngles,
                              {{0, OVERVIEW_ANGLES}, {2.0f, {CAMERA_PITCH, 0, 0}}})
                       .Event(2.0f, "SetToPrefferedAngle"));
        c.AddState("Follow", AnimationClip::Looping(1.0f, "Follow"));
        c.AddTransition("General", "Follow").ExitTime(1.0f);
        return c.Compile();
    }();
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
