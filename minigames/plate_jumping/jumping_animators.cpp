/*
 * Builds the state machine that animates a jumper, with poses and keyed clips as states switched
 * by flags and triggers. Idle and run swap on the move flag, either can enter the jump, and fall,
 * death and win cut in from any state.
 */
#include "minigames/plate_jumping/jumping_animators.h"

#include "fighters/character_animation.h"
#include "fighters/fighter_animator.h"

namespace tenfold::jumping {

using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using A = CharacterAnimation;

static constexpr const char* MODEL = "Model";
static constexpr const char* RUN = "Run";

// The graph is built inside a static initialiser, so the first call pays for it and later calls
// return the same compiled object, const because its users share it.
std::shared_ptr<const engine::anim::CompiledController> JumperController() {
    static const auto compiled = [] {
        AnimatorController c;
        for (const char* flag :
             {A::MOVE, A::JUMP, A::PUNCH, A::STUN, A::SMASH, A::THROW_KNIVE, A::AXE, A::SPEAR})
            c.AddBool(flag);
        for (const char* trigger : {A::DIE, A::FALL, A::WIN, A::DEFEAT, A::REVIVE}) c.AddTrigger(trigger);
        c.AddState(A::STATE_IDLE, IdlePose());
        // Two hops to one sway: height peaks at 0.075 s and 0.225 s while the roll goes 5, -5, 5
        // degrees. First and last keys match, so the loop closes without a jerk.
        c.AddState(RUN, AnimationClip::Looping(0.3f, RUN)
                            .Curve(MODEL, CurveProperty::LocalPosition,
                                   {{0, {0, 0, 0}},
                                    {0.075f, {0, 0.12f, 0}},
                                    {0.15f, {0, 0, 0}},
                                    {0.225f, {0, 0.12f, 0}},
                                    {0.3f, {0, 0, 0}}})
                            .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                   {{0, {12, 0, 5}}, {0.15f, {12, 0, -5}}, {0.3f, {12, 0, 5}}}));
        c.AddState(A::JUMP, JumpPose());
        c.AddState(A::FALL, FallPose());
        c.AddState(A::DIE,
                   AnimationClip::Once(0.6f, "Die")
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.4f, {-90, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalScale, {{0, {1, 1, 1}}, {0.6f, {1, 0.6f, 1}}}));
        c.AddState(A::WIN, AnimationClip::Looping(0.6f, "Win")
                               .Curve(MODEL, CurveProperty::LocalPosition,
                                      {{0, {0, 0, 0}}, {0.3f, {0, 0.6f, 0}}, {0.6f, {0, 0, 0}}}));
        c.AddState(A::STATE_FLY, FlyPose());
        c.AddTransition(A::STATE_IDLE, RUN).If(A::MOVE);
        c.AddTransition(RUN, A::STATE_IDLE).IfNot(A::MOVE);
        for (const char* from : {A::STATE_IDLE, RUN}) c.AddTransition(from, A::JUMP).If(A::JUMP);
        // Clearing the flag leads to idle, not straight to run, so a jumper still moving on
        // landing passes through idle first.
        c.AddTransition(A::JUMP, A::STATE_IDLE).IfNot(A::JUMP);
        // The graph has no way out of these three states except another of these any-state
        // transitions.
        c.AddAnyStateTransition(A::FALL).If(A::FALL);
        c.AddAnyStateTransition(A::DIE).If(A::DIE);
        c.AddAnyStateTransition(A::WIN).If(A::WIN);
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::jumping
