/*
 * Describes the animation clips and state machines of the fighters, the follow camera and the
 * guards. Each controller function compiles its description on the first call and returns the same
 * shared result afterwards, so characters of one kind share one controller. Clips move parts by
 * their path under the animated object and raise named events at their end, so those paths and
 * event names have to match the objects and handlers that use them.
 */
#include "minigames/survival/survival_animators.h"

#include "fighters/character_animation.h"
#include "fighters/fighter_animator.h"
#include "fighters/follow_camera_rig.h"
#include "minigames/survival/survival_names.h"

namespace tenfold::survival {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;
using A = CharacterAnimation;

// Curves find their part by these paths, so renaming a model child means changing them too.
static constexpr const char* MODEL = "Model";
static constexpr const char* ARM = "Model/ArmR";

// An overarm swing for the throws, a straight lunge for the thrust.
static AnimationClip ThrowPose() {
    // The arm swings up to 160 degrees by 0.15 s and down to -60 at THROW_SECONDS, the moment the
    // end event fires.
    return AnimationClip::Once(THROW_SECONDS, "ThrowKnive")
        .Curve(ARM, CurveProperty::LocalEulerAngles,
               {{0, {0, 0, 0}}, {0.15f, {160, 0, 0}}, {THROW_SECONDS, {-60, 0, 0}}})
        .Event(THROW_SECONDS, "OnThrowKniveComplete");
}

// Same timing as the knife throw, but the arm goes a little higher and tilts 30 degrees about z at
// the top.
static AnimationClip AxePose() {
    return AnimationClip::Once(THROW_SECONDS, "Axe")
        .Curve(ARM, CurveProperty::LocalEulerAngles,
               {{0, {0, 0, 0}}, {0.15f, {170, 0, 30}}, {THROW_SECONDS, {-70, 0, 0}}})
        .Event(THROW_SECONDS, "OnThrowAxeComplete");
}

// The model lunges 0.5 m forward by 0.2 s and is back at 0.3 s. The arm has a single key, so it
// stays at -90 degrees for the whole clip.
static AnimationClip SpearPose() {
    return AnimationClip::Once(THROW_SECONDS, "Spear")
        .Curve(MODEL, CurveProperty::LocalPosition,
               {{0, {0, 0, 0}}, {0.2f, {0, 0, 0.5f}}, {THROW_SECONDS, {0, 0, 0}}})
        .Curve(ARM, CurveProperty::LocalEulerAngles, {{0, {-90, 0, 0}}})
        .Event(THROW_SECONDS, "OnSpearComplete");
}

std::shared_ptr<const engine::anim::CompiledController> FighterController() {
    // Each action is keyed by a name that is also in the bools list; a new action needs an entry
    // in both.
    static const auto compiled = CompileFighterController({
        .bools = {A::MOVE, A::JUMP, A::THROW_KNIVE, A::AXE, A::SPEAR},
        .triggers = {A::DIE, A::WIN},
        .run = {.seconds = 0.36f, .low = 0, .high = 0.1f, .lean = 8, .rock = 4},
        .actions = {{A::THROW_KNIVE, ThrowPose()}, {A::AXE, AxePose()}, {A::SPEAR, SpearPose()}},
    });
    return compiled;
}

// The rig in world space: the whole arena first, then down behind the player at the centre.
static constexpr Vector3 OVERVIEW{0, 34.0f, -22.0f}, OVERVIEW_ANGLES{58, 0, 0};

std::shared_ptr<const engine::anim::CompiledController> CameraController() {
    // The last two values are an offset from the player, usable here as a world position because
    // the player stands at the centre.
    static const auto compiled =
        CompileFollowCameraController({OVERVIEW, OVERVIEW_ANGLES, CAMERA_BEHIND, CAMERA_PITCH});
    return compiled;
}

std::shared_ptr<const engine::anim::CompiledController> GuardController() {
    static const auto compiled = [] {
        AnimatorController c;
        c.AddBool(STATE_WHYYY);
        c.AddState("Idle", AnimationClip::Looping(2.0f, "Idle"));
        // The name serves as parameter, state and clip. Both arms, mirrored, reach 150 degrees by
        // 0.3 s and hold it until the end event at 1 s.
        c.AddState(STATE_WHYYY, AnimationClip::Once(1.0f, STATE_WHYYY)
                                    .Curve("Model/ArmL", CurveProperty::LocalEulerAngles,
                                           {{0, {0, 0, 0}}, {0.3f, {0, 0, -150}}, {1.0f, {0, 0, -150}}})
                                    .Curve("Model/ArmR", CurveProperty::LocalEulerAngles,
                                           {{0, {0, 0, 0}}, {0.3f, {0, 0, 150}}, {1.0f, {0, 0, 150}}})
                                    .Event(1.0f, "OnCompleteWhyyy"));
        c.AddTransition("Idle", STATE_WHYYY).If(STATE_WHYYY);
        // The end of the clip does not leave this state; the guard returns to idle only once the
        // bool is cleared.
        c.AddTransition(STATE_WHYYY, "Idle").IfNot(STATE_WHYYY);
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::survival
