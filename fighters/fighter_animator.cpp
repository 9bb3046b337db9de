/*
 * Builds a fighter's animator in code: small pose functions return clips, and
 * CompileFighterController joins them into a state machine according to a recipe. The controller
 * is filled in a fixed order of parameters, states and transitions, then compiled. Idle is the
 * hub: run, jump, actions, stun and revive return to it, while the endings have no way back of
 * their own. The clips for punching, dying and reviving finish with an event that
 * CharacterAnimation receives by name.
 */
#include "fighters/fighter_animator.h"

#include "fighters/character_animation.h"

namespace tenfold {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using A = CharacterAnimation;

static constexpr const char* MODEL = "Model";
static constexpr const char* ARM = "Model/ArmR";
// Run is only a state name; the bool that drives it is CharacterAnimation::MOVE, "Move".
static constexpr const char* RUN = "Run";

AnimationClip IdlePose() {
    return AnimationClip::Looping(1.2f, "Idle")
        .Curve(MODEL, CurveProperty::LocalScale,
               {{0, {1, 1, 1}}, {0.6f, {1.03f, 0.97f, 1.03f}}, {1.2f, {1, 1, 1}}});
}

AnimationClip JumpPose() {
    // A single key holds one angle for the whole loop, so the length does not show. FlyPose and
    // DefeatPose work the same way.
    return AnimationClip::Looping(0.5f, "Jump")
        .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {-15, 0, 0}}});
}

AnimationClip PunchPose() {
    // The arm swings out by 0.12 s and is back at 0.35 s, when the event fires. The event clears
    // the "Punch" bool, and without that the state would have no reason to return to idle.
    return AnimationClip::Once(0.35f, "Punch")
        .Curve(ARM, CurveProperty::LocalEulerAngles,
               {{0, {0, 0, 0}}, {0.12f, {-100, 0, 0}}, {0.35f, {0, 0, 0}}})
        .Event(0.35f, "EndPunchAnim");
}

AnimationClip FallPose() {
    // 360 degrees is the same pose as 0, so the tumble repeats without a visible jump.
    return AnimationClip::Looping(1.0f, "Fall")
        .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {1.0f, {360, 0, 0}}});
}

AnimationClip FlyPose() {
    return AnimationClip::Looping(1.0f, "Fly")
        .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {-30, 0, 0}}});
}

// Keys are fractions of the loop, so changing the seconds rescales the whole gait. With the
// default 0.36 s the model is low at 0, 0.18 and 0.36 s and 0.1 m up at 0.09 and 0.27 s, while the
// rock goes from 5 to -5 degrees at 0.18 s and back. First and last keys must stay equal or the
// loop jerks.
static AnimationClip RunPose(const RunGait& g) {
    const float s = g.seconds;
    return AnimationClip::Looping(s, RUN)
        .Curve(MODEL, CurveProperty::LocalPosition,
               {{0, {0, g.low, 0}},
                {s * 0.25f, {0, g.high, 0}},
                {s * 0.5f, {0, g.low, 0}},
                {s * 0.75f, {0, g.high, 0}},
                {s, {0, g.low, 0}}})
        .Curve(MODEL, CurveProperty::LocalEulerAngles,
               {{0, {g.lean, 0, g.rock}}, {s * 0.5f, {g.lean, 0, -g.rock}}, {s, {g.lean, 0, g.rock}}});
}

static AnimationClip StunPose() {
    return AnimationClip::Looping(0.6f, "Stun")
        .Curve(MODEL, CurveProperty::LocalEulerAngles,
               {{0, {0, 0, 12}}, {0.3f, {0, 0, -12}}, {0.6f, {0, 0, 12}}});
}

// The body is down at 0.4 s, but OnEndDie fires only at 0.8 s, so code waiting on it runs after
// the body has lain for a while.
static AnimationClip DiePose(bool flattens) {
    AnimationClip die =
        AnimationClip::Once(0.8f, "Die")
            .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.4f, {-90, 0, 0}}})
            .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.4f, {0, 0.25f, 0}}});
    if (flattens) die.Curve(MODEL, CurveProperty::LocalScale, {{0, {1, 1, 1}}, {0.8f, {1, 0.6f, 1}}});
    return die.Event(0.8f, "OnEndDie");
}

static AnimationClip RevivePose() {
    // Starts from the pose a flattened DiePose ends in, lying at 0.25 m with height scale 0.6, and
    // is upright at 0.6 s. The event waits for the end of the clip at 0.8 s.
    return AnimationClip::Once(0.8f, "Revive")
        .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {-90, 0, 0}}, {0.6f, {0, 0, 0}}})
        .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0.25f, 0}}, {0.6f, {0, 0, 0}}})
        .Curve(MODEL, CurveProperty::LocalScale, {{0, {1, 0.6f, 1}}, {0.6f, {1, 1, 1}}})
        .Event(0.8f, "OnEndRevive");
}

static AnimationClip WinPose() {
    return AnimationClip::Looping(0.6f, "Win")
        .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.3f, {0, 0.5f, 0}}, {0.6f, {0, 0, 0}}})
        .Curve(ARM, CurveProperty::LocalEulerAngles, {{0, {-170, 0, 0}}});
}

static AnimationClip DefeatPose() {
    return AnimationClip::Looping(1.0f, "Defeat")
        .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {25, 0, 0}}});
}

std::shared_ptr<const engine::anim::CompiledController>
CompileFighterController(const FighterAnimatorRecipe& r) {
    AnimatorController c;
    // The recipe must declare every parameter the transitions below test: Move, Jump, Die and Win
    // for all fighters, each action's name, and Stun, Revive, Defeat or Fall when its flag is on.
    // Nothing here adds a missing one.
    for (const char* flag : r.bools) c.AddBool(flag);
    for (const char* trigger : r.triggers) c.AddTrigger(trigger);

    c.AddState(A::STATE_IDLE, IdlePose());
    c.AddState(RUN, RunPose(r.run));
    c.AddState(A::JUMP, JumpPose());
    // An action's name is both its state and its bool, so one string ties the recipe, the state
    // and its transitions together.
    for (const FighterAction& action : r.actions) c.AddState(action.name, action.clip);
    if (r.stuns) c.AddState(A::STUN, StunPose());
    c.AddState(A::DIE, DiePose(r.flattensOnDeath));
    if (r.revives) c.AddState(A::REVIVE, RevivePose());
    c.AddState(A::WIN, WinPose());
    if (r.defeats) c.AddState(A::DEFEAT, DefeatPose());
    if (r.falls) c.AddState(A::FALL, FallPose());
    // Fly gets no transitions of its own: ForceFly enters it by name, and ForceIdle or an
    // any-state transition leaves it.
    if (r.flies) c.AddState(A::STATE_FLY, FlyPose());

    // Earlier transitions win a tie, so the order below is part of how a fighter moves.
    for (const char* from : {A::STATE_IDLE, RUN}) {
        // Actions come before the jump, so with Punch and Jump both true the fighter punches.
        // Among themselves the actions rank in recipe order.
        for (const FighterAction& action : r.actions) c.AddTransition(from, action.name).If(action.name);
        c.AddTransition(from, A::JUMP).If(A::JUMP);
    }
    // Added after the actions and the jump, so an idle fighter with both Move and Jump true jumps
    // rather than runs.
    c.AddTransition(A::STATE_IDLE, RUN).If(A::MOVE);
    c.AddTransition(RUN, A::STATE_IDLE).IfNot(A::MOVE);
    // Back to idle even while Move still holds; the idle to run transition then picks the run up
    // again.
    for (const FighterAction& action : r.actions)
        c.AddTransition(action.name, A::STATE_IDLE).IfNot(action.name);
    c.AddTransition(A::JUMP, A::STATE_IDLE).IfNot(A::JUMP);
    if (r.stuns) {
        c.AddAnyStateTransition(A::STUN).If(A::STUN);
        c.AddTransition(A::STUN, A::STATE_IDLE).IfNot(A::STUN);
    }
    c.AddAnyStateTransition(A::DIE).If(A::DIE);
    if (r.revives) {
        c.AddAnyStateTransition(A::REVIVE).If(A::REVIVE);
        // Revive is started by a trigger, which has no false to wait for, so the end of the clip
        // is what leads back to idle.
        c.AddTransition(A::REVIVE, A::STATE_IDLE).ExitTime(1.0f);
    }
    c.AddAnyStateTransition(A::WIN).If(A::WIN);
    if (r.defeats) c.AddAnyStateTransition(A::DEFEAT).If(A::DEFEAT);
    if (r.falls) c.AddAnyStateTransition(A::FALL).If(A::FALL);
    return c.Compile();
}

} // namespace tenfold
