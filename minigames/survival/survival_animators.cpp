#include "minigames/survival/survival_animators.h"

#include "fighters/character_animation.h"
#include "minigames/survival/survival_names.h"

namespace tenfold::survival {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using A = CharacterAnimation;

static constexpr const char* MODEL = "Model";
static constexpr const char* ARM = "Model/ArmR";

std::shared_ptr<const engine::anim::CompiledController> FighterController() {
    static const auto compiled = [] {
        AnimatorController c;
        for (const char* flag : {A::MOVE, A::JUMP, A::THROW_KNIVE, A::AXE, A::SPEAR}) c.AddBool(flag);
        for (const char* trigger : {A::DIE, A::WIN}) c.AddTrigger(trigger);
        c.AddState(A::STATE_IDLE,
                   AnimationClip::Looping(1.2f, "Idle")
                       .Curve(MODEL, CurveProperty::LocalScale,
                              {{0, {1, 1, 1}}, {0.6f, {1.03f, 0.97f, 1.03f}}, {1.2f, {1, 1, 1}}}));
        c.AddState("Run", AnimationClip::Looping(0.36f, "Run")
                              .Curve(MODEL, CurveProperty::LocalPosition,
                                     {{0, {0, 0, 0}},
                                      {0.09f, {0, 0.1f, 0}},
                                      {0.18f, {0, 0, 0}},
                                      {0.27f, {0, 0.1f, 0}},
                                      {0.36f, {0, 0, 0}}})
                              .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                     {{0, {8, 0, 4}}, {0.18f, {8, 0, -4}}, {0.36f, {8, 0, 4}}}));
        c.AddState(A::JUMP, AnimationClip::Looping(0.5f, "Jump")
                                .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {-15, 0, 0}}}));
        // An overarm swing for the throws, a straight lunge for the thrust.
        c.AddState(A::THROW_KNIVE,
                   AnimationClip::Once(THROW_SECONDS, "ThrowKnive")
                       .Curve(ARM, CurveProperty::LocalEulerAngles,
                              {{0, {0, 0, 0}}, {0.15f, {160, 0, 0}}, {THROW_SECONDS, {-60, 0, 0}}})
                       .Event(THROW_SECONDS, "OnThrowKniveComplete"));
        c.AddState(A::AXE, AnimationClip::Once(THROW_SECONDS, "Axe")
                               .Curve(ARM, CurveProperty::LocalEulerAngles,
                                      {{0, {0, 0, 0}}, {0.15f, {170, 0, 30}}, {THROW_SECONDS, {-70, 0, 0}}})
                               .Event(THROW_SECONDS, "OnThrowAxeComplete"));
        c.AddState(A::SPEAR, AnimationClip::Once(THROW_SECONDS, "Spear")
                                 .Curve(MODEL, CurveProperty::LocalPosition,
                                        {{0, {0, 0, 0}}, {0.2f, {0, 0, 0.5f}}, {THROW_SECONDS, {0, 0, 0}}})
                                 .Curve(ARM, CurveProperty::LocalEulerAngles, {{0, {-90, 0, 0}}})
                                 .Event(THROW_SECONDS, "OnSpearComplete"));
        c.AddState(A::DIE,
                   AnimationClip::Once(0.8f, "Die")
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.4f, {-90, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.4f, {0, 0.25f, 0}}})
                       .Event(0.8f, "OnEndDie"));
        c.AddState(A::WIN, AnimationClip::Looping(0.6f, "Win")
                               .Curve(MODEL, CurveProperty::LocalPosition,
                                      {{0, {0, 0, 0}}, {0.3f, {0, 0.5f, 0}}, {0.6f, {0, 0, 0}}})
                               .Curve(ARM, CurveProperty::LocalEulerAngles, {{0, {-170, 0, 0}}}));
        for (const char* from : {A::STATE_IDLE, "Run"}) {
            c.AddTransition(from, A::THROW_KNIVE).If(A::THROW_KNIVE);
            c.AddTransition(from, A::AXE).If(A::AXE);
            c.AddTransition(from, A::SPEAR).If(A::SPEAR);
            c.AddTransition(from, A::JUMP).If(A::JUMP);
        }
        c.AddTransition(A::STATE_IDLE, "Run").If(A::MOVE);
        c.AddTransition("Run", A::STATE_IDLE).IfNot(A::MOVE);
        c.AddTransition(A::THROW_KNIVE, A::STATE_IDLE).IfNot(A::THROW_KNIVE);
        c.AddTransition(A::AXE, A::STATE_IDLE).IfNot(A::AXE);
        c.AddTransition(A::SPEAR, A::STATE_IDLE).IfNot(A::SPEAR);
        c.AddTransition(A::JUMP, A::STATE_IDLE).IfNot(A::JUMP);
        c.AddAnyStateTransition(A::DIE).If(A::DIE);
        c.AddAnyStateTransition(A::WIN).If(A::WIN);
        return c.Compile();
    }();
    return compiled;
}

// The rig in world space: the whole arena first, then down behind the player at the centre.
static constexpr Vector3 OVERVIEW{0, 34.0f, -22.0f}, OVERVIEW_ANGLES{58, 0, 0};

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

std::shared_ptr<const engine::anim::CompiledController> GuardController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddBool(STATE_WHYYY);
        c.AddState("Idle", AnimationClip::Looping(2.0f, "Idle"));
        c.AddState(STATE_WHYYY, AnimationClip::Once(1.0f, STATE_WHYYY)
                                    .Curve("Model/ArmL", CurveProperty::LocalEulerAngles,
                                           {{0, {0, 0, 0}}, {0.3f, {0, 0, -150}}, {1.0f, {0, 0, -150}}})
                                    .Curve("Model/ArmR", CurveProperty::LocalEulerAngles,
                                           {{0, {0, 0, 0}}, {0.3f, {0, 0, 150}}, {1.0f, {0, 0, 150}}})
                                    .Event(1.0f, "OnCompleteWhyyy"));
        c.AddTransition("Idle", STATE_WHYYY).If(STATE_WHYYY);
        c.AddTransition(STATE_WHYYY, "Idle").IfNot(STATE_WHYYY);
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::survival
