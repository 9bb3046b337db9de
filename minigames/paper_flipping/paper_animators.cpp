/*
 * Describes the thrower's and the camera rig's animations as code and compiles each controller on
 * its first request; later calls return the same shared object. The thrower is driven by
 * parameters and transitions. The rig has neither, so its states must be played by name, and its
 * clips are made to follow one another, each starting at the pose where the one before it in a
 * turn ends. Events at set times in the clips tell the game when to go on.
 */
#include "minigames/paper_flipping/paper_animators.h"

#include "fighters/character_animation.h"
#include "minigames/paper_flipping/paper_names.h"

namespace tenfold::paper {

using engine::Vector3;
using engine::anim::AnimationClip;
using engine::anim::AnimatorController;
using engine::anim::CurveProperty;

static constexpr const char* MODEL = "Model";
static constexpr const char* ARM = "Model/Arm";
static constexpr float SLAM = 0.8f;    // seconds of the slam
// Used both for the arm's lowest key and for the release event, so moving it keeps the two
// together; it must stay between 0.3 and SLAM to keep the keys in order.
static constexpr float RELEASE = 0.4f; // into the slam, when the paper leaves the hand

std::shared_ptr<const engine::anim::CompiledController> ThrowerController() {
    static const auto compiled = [] {
        using A = CharacterAnimation;
        AnimatorController c;
        c.AddBool(A::SMASH).AddBool(A::STUN).AddTrigger(A::DIE);
        c.AddState(A::STATE_IDLE,
                   AnimationClip::Looping(1.4f, "Idle")
                       .Curve(MODEL, CurveProperty::LocalScale,
                              {{0, {1, 1, 1}}, {0.7f, {1.02f, 0.98f, 1.02f}}, {1.4f, {1, 1, 1}}}));
        // The arm draws back from 30 to -40 degrees by 0.3 s, then whips through 140 degrees to
        // 100 in the next 0.1 s, and the paper is let go at the end of that swing. The body leans
        // along with it, and both are back at rest when OnEndSmash fires.
        c.AddState(A::SMASH,
                   AnimationClip::Once(SLAM, "Smash")
                       .Curve(ARM, CurveProperty::LocalEulerAngles,
                              {{0, ARM_REST}, {0.3f, {-40, 0, 0}}, {RELEASE, {100, 0, 0}}, {SLAM, ARM_REST}})
                       .Curve(MODEL, CurveProperty::LocalEulerAngles,
                              {{0, {0, 0, 0}}, {0.3f, {-8, 0, 0}}, {RELEASE, {18, 0, 0}}, {SLAM, {0, 0, 0}}})
                       .Event(RELEASE, EVENT_RELEASE_PAPER)
                       .Event(SLAM, "OnEndSmash"));
        c.AddState(A::STUN, AnimationClip::Looping(1.0f, "Dizzy")
                                .Curve(MODEL, CurveProperty::LocalEulerAngles,
                                       {{0, {0, 0, 6}}, {0.5f, {0, 0, -6}}, {1.0f, {0, 0, 6}}}));
        // The fall ends at 0.6 s, so the model lies still for the last 0.1 s of the clip.
        c.AddState(A::DIE,
                   AnimationClip::Once(0.7f, "Die")
                       .Curve(MODEL, CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.6f, {-90, 0, 0}}})
                       .Curve(MODEL, CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.6f, {0, 0.2f, 0}}}));
        c.AddTransition(A::STATE_IDLE, A::SMASH).If(A::SMASH);
        // Smash is a bool, not a trigger: the thrower stays in the slam state until the game
        // clears it, even after the clip has ended.
        c.AddTransition(A::SMASH, A::STATE_IDLE).IfNot(A::SMASH);
        c.AddTransition(A::STATE_IDLE, A::STUN).If(A::STUN);
        // A stunned thrower can slam without passing through idle. There is no way from the slam
        // to the stun, so a stun set during a slam shows only once idle is reached.
        c.AddTransition(A::STUN, A::SMASH).If(A::SMASH);
        c.AddTransition(A::STUN, A::STATE_IDLE).IfNot(A::STUN);
        // Reached from whatever state is playing, and no transition leads out of it.
        c.AddAnyStateTransition(A::DIE).If(A::DIE);
        return c.Compile();
    }();
    return compiled;
}

// Rig poses, in the world: wide over the yard, the player's aim, close on the paper, from
// the side for the soldier's throw, and the closing view from in front.
static constexpr Vector3 WIDE{0, 4.5f, -6.0f}, WIDE_ANGLES{30, 0, 0};
static constexpr Vector3 CLOSE{0.9f, 1.5f, -1.5f}, CLOSE_ANGLES{42, -30, 0};
static constexpr Vector3 SIDE{3.0f, 2.2f, 0}, SIDE_ANGLES{33, -90, 0};
// The yaw is written as -180 so that the turn from SIDE's -90 covers 90 degrees; with 180 the keys
// would lie 270 degrees apart.
static constexpr Vector3 END{0, 2.4f, 4.2f}, END_ANGLES{22, -180, 0};

// A straight move between two poses with one key at each end. The empty path addresses the
// animated object itself, not a child.
static AnimationClip Move(float seconds, const char* name, Vector3 from, Vector3 fromAngles, Vector3 to,
                          Vector3 toAngles) {
    return AnimationClip::Once(seconds, name)
        .Curve("", CurveProperty::LocalPosition, {{0, from}, {seconds, to}})
        .Curve("", CurveProperty::LocalEulerAngles, {{0, fromAngles}, {seconds, toAngles}});
}

std::shared_ptr<const engine::anim::CompiledController> PaperCameraController() {
    static const auto compiled = [] {
        AnimatorController c;
        // Both ends are the same pose, so the rig simply stands at the wide view.
        c.AddState("Idle", Move(1.0f, "Idle", WIDE, WIDE_ANGLES, WIDE, WIDE_ANGLES));
        c.AddState(CAM_START, Move(1.0f, CAM_START, WIDE, WIDE_ANGLES, AIM_POSITION, AIM_ANGLES)
                                  .Event(1.0f, "OnEndPaperStartAnim"));
        // Starts at the aiming pose, where both CAM_START and CAM_TURN_TO_PLAYER end, so a turn
        // can follow either without a jump.
        c.AddState(CAM_PLAYER_SMASH,
                   Move(0.8f, CAM_PLAYER_SMASH, AIM_POSITION, AIM_ANGLES, CLOSE, CLOSE_ANGLES));
        c.AddState(CAM_SOLDIER_SMASH, Move(1.0f, CAM_SOLDIER_SMASH, CLOSE, CLOSE_ANGLES, SIDE, SIDE_ANGLES));
        c.AddState(CAM_TURN_TO_PLAYER,
                   Move(1.0f, CAM_TURN_TO_PLAYER, SIDE, SIDE_ANGLES, AIM_POSITION, AIM_ANGLES)
                       .Event(1.0f, "OnEndTurnToPlayerTurnPaperGame"));
        // Starts from the side view; played after any other pose, the camera would jump there
        // first.
        c.AddState(CAM_GAME_END, Move(1.5f, CAM_GAME_END, SIDE, SIDE_ANGLES, END, END_ANGLES));
        return c.Compile();
    }();
    return compiled;
}

} // namespace tenfold::paper
