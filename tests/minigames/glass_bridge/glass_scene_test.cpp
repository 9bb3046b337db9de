/*
 * Checks the glass level as a whole scene: its wiring, its cameras and arrows, its boosters, and
 * complete runs played by the autopilot. The first tests look at the built scene and at set
 * moments after play begins. The autopilot tests then play each level from start to end and judge
 * the result by the active scene, the lose screen and the saved counters.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "engine/physics/capsule_collider.h"
#include "engine/ui/ui_query.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/ui_manager.h"
#include "tests/minigames/glass_bridge/glass_fixture.h"

namespace tenfold {
namespace {

using glass_test::GlassWorld;

TEST(GlassScene, BuildIndexFourHoldsTheBridgeAndTheJumperWiredToTheLevelManager) {
    GlassWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "Level Glass");
    EXPECT_EQ(w.world.scenes.activeScene()->buildIndex(), 4);
    Gamemanager& manager = w.manager();
    EXPECT_EQ(manager.levels, Stages::glass);
    ASSERT_TRUE(manager.skinnedMesh);
    EXPECT_EQ(manager.skinnedMesh->sharedMaterial(), manager.dataSkins[0].material);
    glassPlayer& jumper = w.player();
    EXPECT_EQ(jumper.GlassCntrl.Get(), w.cntrl);
    // A kinematic trigger without gravity is not pushed or pulled by physics, so the jumper's
    // place is left to its own movement code.
    EXPECT_TRUE(jumper.rb->isKinematic);
    EXPECT_FALSE(jumper.rb->useGravity);
    EXPECT_TRUE(jumper.capsuleCollider->isTrigger);
    EXPECT_FALSE(jumper.finalCam->activeSelf());
    EXPECT_TRUE(jumper.camObj && jumper.indicator && jumper.audio && jumper.Jumpaudio && jumper.popEffect);
    EXPECT_FALSE(w.Visible("CntrlrPanel")); // until play begins
    EXPECT_EQ(UIManager::ins->shown(), MenuUI::HomeUI);
}

TEST(GlassScene, ReadyGameReadiesTheJumperAndPlayShowsTheArrowsTheDriverGoesOffAtFourSeconds) {
    // Level 4 has three columns, which the middle arrow checked at the end needs.
    GlassWorld w(4);
    w.Play();
    EXPECT_EQ(UIManager::ins->shown(), MenuUI::GamePlay); // the bridge keeps the shell's own panel
    // The looks at 3.9 s and 4.1 s lie around the moment when the camera brain is switched off and
    // the arrows appear.
    w.world.Step(3.9);
    EXPECT_TRUE(w.bridge().cameraBrain->enabled());
    EXPECT_FALSE(w.Visible("CntrlrPanel"));
    w.world.Step(0.2);
    EXPECT_FALSE(w.bridge().cameraBrain->enabled());
    EXPECT_TRUE(w.Visible("CntrlrPanel"));
    EXPECT_TRUE(w.Visible("midArrow"));
    EXPECT_TRUE(w.player().anim->IsInState("Ready"));
}

TEST(GlassScene, TheJumperLeapsWithTheRigAndPlaysItsJumpSound) {
    GlassWorld w;
    w.PlayToJumping();
    ASSERT_TRUE(w.Press(w.DirTo(w.SafeX(0))));
    EXPECT_TRUE(w.player().anim->GetBool(glass::PARAM_JUMP_FLY));
    EXPECT_TRUE(w.player().Jumpaudio->isPlaying());
    // Halfway through the jump, when the animator must have reached the state that the flag asked
    // for.
    w.world.Step(0.5);
    EXPECT_TRUE(w.player().anim->IsInState("Jump"));
    w.world.Step(0.6);
    // At 1.1 s the jump is over, so the camera object must have caught up with the jumper along
    // the bridge.
    EXPECT_NEAR(w.player().camObj->transform().position().z, w.player().transform().position().z, 1e-3f);
    EXPECT_FALSE(w.player().anim->GetBool(glass::PARAM_JUMP_FLY));
}

TEST(GlassScene, TheOfferCardAndTheBarButtonSwitchOnTheBridgesTwoBoosters) {
    GlassWorld w;
    Prefs::SetSAVEFREEBOOSTER(2);
    w.world.Step(2.0);
    ASSERT_TRUE(w.Tap("SHOWPATH/adsButton"));
    w.world.Frame();
    EXPECT_TRUE(w.bridge().boostShowPath);
    w.PlayToJumping();
    // Jumping opens after the booster has lit the path. Row 5 is the final row of level 1, so the
    // first and last panels stand for the whole path.
    EXPECT_TRUE(w.Lit(0, w.bridge().SafeColumn(0)) && w.Lit(5, w.bridge().finalResult)); // the whole path
    // The first booster must not switch on the second.
    EXPECT_FALSE(w.player().doubleStep);
    ASSERT_TRUE(w.Tap("BoosterUI/main/DOUBLESTEP"));
    w.world.Frame();
    EXPECT_TRUE(w.player().doubleStep);
}

// The parameter is the level counter that the run starts with.
struct GlassAutoplay : ::testing::TestWithParam<int> {};

TEST_P(GlassAutoplay, WinsByTheRememberedPathAtEveryGlassLevelAndSeed) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        GlassWorld w(GetParam(), seed);
        w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
        // The glass level has build index 4, so reaching 5 means that the win was carried through
        // to the next scene. The limit is 90 simulated seconds.
        ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 5; }, 90))
            << "level " << GetParam() << " seed " << seed;
        EXPECT_EQ(Prefs::SAVELEVELGLASS(), GetParam() + 1);
        EXPECT_EQ(Prefs::SAVELEVEL(), 5);
        EXPECT_GE(Prefs::SAVEMONEY(), 100);
    }
}

TEST_P(GlassAutoplay, LosesByJumpingOntoAPanelThatStayedDark) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        GlassWorld w(GetParam(), seed);
        w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
        ASSERT_TRUE(w.StepUntil([&] { return w.Visible("LoseUI"); }, 40));
        EXPECT_TRUE(w.player().isDead);
        // The wrong jump is the very first one, so the run ends on row 0.
        EXPECT_EQ(w.player().currentGlassBoxIndex, 0);
        EXPECT_EQ(w.sounds->Count("PlayOther BrokenGlass"), 1);
        // A loss must leave the saved level as it was, to be played again.
        EXPECT_EQ(Prefs::SAVELEVELGLASS(), GetParam());
    }
}

// These levels cover both bridge widths, and level 12 lies beyond the last change in shape at
// level 7.
INSTANTIATE_TEST_SUITE_P(GlassBridge, GlassAutoplay,
                         ::testing::ValuesIn(test::SweepCounters({1, 2, 3, 4, 5, 6, 7, 12})));

} // namespace
} // namespace tenfold
