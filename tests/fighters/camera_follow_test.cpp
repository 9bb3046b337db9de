/*
 * Checks how CameraFollow chooses animator states, places its virtual camera and passes paper game
 * events to a manager in the scene. The fixture puts animator, camera and follower on one object;
 * tests set the follower's fields, trigger it, and read the animator's state or the camera's pose.
 * The ReadyGame event arrives through the shared Observer, while the other triggers are direct
 * calls.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/test_world.h"
#include "fighters/camera_follow.h"
#include "fighters/paper_camera_target.h"
#include "framework/observer.h"

namespace tenfold {
namespace {

using engine::anim::AnimationClip;

struct Rig : ::testing::Test {
    engine::TestWorld world;
    engine::GameObject* rig = world.CreateObject("CameraFollow");
    engine::anim::Animator* animator = rig->AddComponent<engine::anim::Animator>();
    engine::visual::VirtualCamera* camera = rig->AddComponent<engine::visual::VirtualCamera>();
    // Members initialise in declaration order, so the animator and camera are already on the
    // object when the follower is added.
    CameraFollow* follow = rig->AddComponent<CameraFollow>();

    void SetUp() override {
        // Only state names are checked, so a one-second looping clip is enough for each.
        engine::anim::AnimatorController c;
        for (const char* s : {"Idle", "GreenStart", "GreenReady", "General", "Jumping", "Marble"})
            c.AddState(s, AnimationClip::Looping(1));
        animator->SetController(c.Compile());
    }
};

TEST_F(Rig, EachMinigameOpensOnItsOwnCameraStateAndTheOthersOnNone) {
    const struct {
        Stages level;
        const char* state;
    } cases[] = {{Stages::green, "GreenStart"}, {Stages::bomb, "General"},
                 {Stages::survival, "General"}, {Stages::hideandseek, "General"},
                 {Stages::jumping, "Jumping"},  {Stages::marble, "Marble"},
                 {Stages::candy, "Idle"},       {Stages::pull, "Idle"},
                 {Stages::glass, "Idle"},       {Stages::paper, "Idle"}};
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.level));
        // Going back to Idle keeps one case from passing on the state left by the previous one, as
        // survival would after bomb since both expect General. It also makes Idle mean that no
        // state was chosen.
        animator->Play("Idle");
        follow->level = c.level;
        Observer::Instance().Notify(ObserverKey::ReadyGame);
        EXPECT_TRUE(animator->IsInState(c.state));
    }
}

TEST_F(Rig, AnUnknownStateIsAWarningAndChangesNothing) {
    animator->Play("GreenReady");
    // Cleared first, so a match below can only come from this call.
    engine::Log::ClearRecent();
    follow->PlayAnim("NoSuchShot");
    EXPECT_TRUE(animator->IsInState("GreenReady"));
    EXPECT_TRUE(engine::Log::RecentContains("NoSuchShot"));
}

TEST_F(Rig, ThePreferredAngleTurnsTheRigAndFollowsTheTargetAtTheOffset) {
    engine::GameObject* runner = world.CreateObject("Runner");
    runner->transform().SetPosition({3, 0, 10});
    follow->preferredRotation = {22, 0, 0};
    follow->preferredViewingAngle = {0, 5.5f, -8};
    follow->target = runner;
    follow->SetToPrefferedAngle();
    // Target (3, 0, 10) plus offset (0, 5.5, -8) gives y 5.5 and z 2. The offset is not turned by
    // the 22 degree tilt, which would put y at about 8.1.
    const engine::visual::CameraPose pose = camera->Pose();
    EXPECT_NEAR(pose.position.y, 5.5f, 1e-5f);
    EXPECT_NEAR(pose.position.z, 2.0f, 1e-5f);
    EXPECT_NEAR(rig->transform().eulerAngles().x, 22.0f, 1e-3f);
}

// Being both a Component and a PaperCameraTarget lets it live in the scene and receive the
// camera's events; readyState and isPlayerTurn are inherited.
class PaperManager final : public engine::Component, public PaperCameraTarget {
public:
    int turns = 0;
    void TurnToPlayerTurn() override { ++turns; }
};

TEST_F(Rig, PaperEventsReachThePaperManagerAndAreHarmlessWithoutOne) {
    follow->OnEndPaperStartAnim(); // none in the scene, and none is made
    follow->OnEndTurnToPlayerTurnPaperGame();
    auto* paper = world.CreateObject("PaperGameManager")->AddComponent<PaperManager>();
    // Set to true so that the false expected below is a real change.
    paper->readyState = true;
    follow->OnEndPaperStartAnim();
    follow->OnEndTurnToPlayerTurnPaperGame();
    EXPECT_FALSE(paper->readyState);
    EXPECT_TRUE(paper->isPlayerTurn);
    // Two events were sent, but only one turn call may result.
    EXPECT_EQ(paper->turns, 1);
}

} // namespace
} // namespace tenfold
