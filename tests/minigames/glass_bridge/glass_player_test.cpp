/*
 * Drives the jumper over the bridge and checks where it lands, when presses count, and how a run
 * is won or lost, with and without the double-step booster. Tests usually press the arrows on
 * screen through Press(), which also runs a frame. Where a press must be refused they call
 * Movement() directly, so that the jumper's own checks are tested and not the visibility of the
 * arrows. A jump takes about a second, and currentGlassBoxIndex already names the target row when
 * the press is accepted.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "shell/game_play_ui.h"
#include "shell/ui_manager.h"
#include "tests/minigames/glass_bridge/glass_fixture.h"

namespace tenfold {
namespace {

using glass_test::GlassWorld;

TEST(GlassJumper, APressBeforeJumpingIsAllowedIsIgnoredAndTheFirstLandsOnRowZero) {
    GlassWorld w;
    w.Play();
    w.player().Movement(0); // still in the first half second
    // -1 means that the jumper has not yet left for the first row.
    EXPECT_EQ(w.player().currentGlassBoxIndex, -1);
    // Despite its name, canJump is true while a jump is under way and false when the next press
    // may be taken.
    EXPECT_FALSE(w.player().canJump);
    w.world.Step(0.6);
    w.player().Movement(0);
    EXPECT_EQ(w.player().currentGlassBoxIndex, 0);
    EXPECT_TRUE(w.player().canJump);
}

TEST(GlassJumper, APressInsideTheLandingSecondIsIgnored) {
    GlassWorld w;
    w.PlayToJumping();
    const double pressedAt = w.now();
    ASSERT_TRUE(w.Press(w.DirTo(w.SafeX(0))));
    EXPECT_EQ(w.player().currentGlassBoxIndex, 0);
    // Counted from the time of the press because Press() has already run a frame. The looks are at
    // 0.97 s and 1.03 s, around the one-second landing.
    w.world.Step(pressedAt + 0.97 - w.now());
    EXPECT_TRUE(w.player().canJump);
    w.player().Movement(w.DirTo(w.SafeX(1)));
    // The refused press must not be stored either: the index stays at 0 until a new press after
    // the landing.
    EXPECT_EQ(w.player().currentGlassBoxIndex, 0);
    w.world.Step(0.06);
    EXPECT_FALSE(w.player().canJump);
    const engine::Vector3 at = w.player().transform().position();
    EXPECT_NEAR(at.z, 5.3f, 1e-3f);
    EXPECT_NEAR(at.x, w.SafeX(0), 1e-3f);
    EXPECT_NEAR(at.y, 29.7f, 1e-3f);
    w.player().Movement(w.DirTo(w.SafeX(1)));
    EXPECT_EQ(w.player().currentGlassBoxIndex, 1);
}

TEST(GlassJumper, TwoPanelLevelsLandLeftOrRightAndNeverShowTheMiddleArrow) {
    GlassWorld w(3);
    w.PlayToJumping();
    EXPECT_TRUE(w.Visible("CntrlrPanel"));
    EXPECT_FALSE(w.Visible("midArrow"));
    // Four of level 3's ten rows are walked. With two columns DirTo() returns only 0 or 2, so the
    // middle arrow is never asked for.
    for (int row = 0; row < 4; ++row) {
        w.JumpSafely();
        EXPECT_NEAR(w.player().transform().position().x, w.SafeX(row), 1e-3f);
        EXPECT_FALSE(w.Visible("midArrow"));
        EXPECT_TRUE(w.Visible("leftArrow") && w.Visible("rightArrow"));
        // The position must stay in 0 to 2 on two-panel levels too, even when the path leads to
        // the same side several times.
        EXPECT_GE(w.player().currentPos, 0);
        EXPECT_LE(w.player().currentPos, 2);
    }
}

TEST(GlassJumper, ThreePanelLevelsHideTheArrowThatWouldLeaveTheBridge) {
    GlassWorld w(5, 3);
    w.PlayToJumping();
    EXPECT_TRUE(w.Visible("midArrow"));
    w.bridge().listResultGlassBox.assign(static_cast<std::size_t>(w.bridge().RowCount()), 1);
    GamePlayUI& play = *UIManager::ins->gamePlay;
    struct Step {
        int dir, pos;
        bool left, right;
    };
    // Every panel holds for this walk: the path is set to the middle and the tags cleared.
    for (int row = 0; row < w.bridge().RowCount(); ++row)
        for (auto& panel : w.bridge().Row(row)->glass) panel->SetTag(PreConsts::TAG_UNTAGGED);
    // The new position is the old one plus 1 minus dir, starting from the middle at 1: dir 2 gives
    // 0, dir 0 gives 1, dir 0 gives 2, and dir 1 stays at 2. An arrow is hidden when its jump
    // would leave this range.
    for (Step s : {Step{2, 0, false, true}, Step{0, 1, true, true}, Step{0, 2, true, false},
                   Step{1, 2, true, false}}) {
        ASSERT_TRUE(w.Press(s.dir));
        // Read before the landing, so the position and the arrows must change at the press itself.
        EXPECT_EQ(w.player().currentPos, s.pos);
        EXPECT_EQ(play.leftArrow->activeSelf(), s.left);
        EXPECT_EQ(play.rightArrow->activeSelf(), s.right);
        EXPECT_TRUE(play.midArrow->activeSelf());
        w.world.Step(1.05);
        EXPECT_NEAR(w.player().transform().position().x, glass::TRIPLE_X[s.pos], 1e-3f);
    }
    // Pressed anyway (the arrow is hidden), a jump off the side is ignored.
    w.player().Movement(0);
    // From position 2 another dir 0 would lead to 3, so no jump starts and canJump stays false.
    EXPECT_EQ(w.player().currentPos, 2);
    EXPECT_FALSE(w.player().canJump);
}

TEST(GlassJumper, LandingOnABreakPanelDropsItsOwnShardsAndTheJumperStraightDown) {
    GlassWorld w;
    w.PlayToJumping();
    const int safe = w.bridge().SafeColumn(0);
    // Level 1 has two columns, so 1 - safe is the other one.
    const int weak = 1 - safe;
    ASSERT_TRUE(w.Press(w.DirTo(w.Panel(0, weak)->transform().position().x)));
    ASSERT_TRUE(w.StepUntil([&] { return w.player().isDead; }, 1.2));
    const engine::Vector3 fellAt = w.player().transform().position();
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_EQ(w.sounds->Count("PlayOther BrokenGlass"), 1);
    EXPECT_FALSE(w.player().indicator->activeSelf());
    EXPECT_TRUE(w.world.Find("finalCam"));
    EXPECT_TRUE(w.bridge().cameraBrain->enabled());
    // Counts the shards whose body is no longer kinematic, that is, those that physics now moves.
    auto dynamicShards = [&](int row, int column) {
        int moving = 0;
        for (engine::Transform* shard : w.Panel(row, column)->transform().children())
            if (!shard->gameObject().GetComponent<engine::physics::Rigidbody>()->isKinematic) ++moving;
        return moving;
    };
    const int shards = static_cast<int>(w.Panel(0, weak)->transform().childCount());
    // Only the panel that was landed on may let go: its safe neighbour and the whole next row must
    // stay in place.
    EXPECT_EQ(dynamicShards(0, weak), shards);
    EXPECT_EQ(dynamicShards(0, safe), 0);
    EXPECT_EQ(dynamicShards(1, 0) + dynamicShards(1, 1), 0);

    // The lose screen follows the fall by about a second, so it is absent after 0.98 s and present
    // after 1.08 s.
    w.world.Step(0.98);
    EXPECT_FALSE(w.Lost());
    w.world.Step(0.1);
    EXPECT_TRUE(w.Lost());
    const engine::Vector3 now = w.player().transform().position();
    EXPECT_LT(now.y, fellAt.y - 3);
    EXPECT_NEAR(now.x, fellAt.x, 1e-3f);
    EXPECT_NEAR(now.z, fellAt.z, 1e-3f);
    // The shards flew back off the bridge.
    EXPECT_LT(w.Panel(0, weak)->transform().GetChild(0)->position().z, fellAt.z - 1);
    // A fall is final: the arrows move nothing and no finish follows.
    w.player().Movement(0);
    EXPECT_EQ(w.player().currentGlassBoxIndex, 0);
    // The finishing move is called by hand on a dead jumper. Four seconds leave time for a wrong
    // win to show, and the saved level must still be 1.
    w.player().EndMovement();
    w.world.Step(4.0);
    EXPECT_FALSE(w.Won());
    EXPECT_EQ(Prefs::SAVELEVELGLASS(), 1);
}

TEST(GlassJumper, FollowingThePathToTheFinalPanelWinsTheLevel) {
    GlassWorld w;
    w.PlayToJumping();
    // Stops one row short, after five jumps on this six-row bridge. The last jump is pressed
    // separately so that the moment of winning can be watched.
    for (int row = 0; row + 1 < w.bridge().RowCount(); ++row) w.JumpSafely();
    EXPECT_FALSE(w.player().gameOver);
    ASSERT_TRUE(w.Press(w.DirTo(w.SafeX(w.bridge().RowCount() - 1))));
    ASSERT_TRUE(w.StepUntil([&] { return w.player().gameOver; }, 1.0));
    EXPECT_FALSE(w.player().isDead);
    EXPECT_TRUE(w.manager().gameOver);
    // The jumper's gameOver comes at the landing, but the win screen comes later, after the move
    // to the end platform.
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 6));
    EXPECT_NEAR(w.player().transform().position().x, 0, 1e-3f);
    EXPECT_NEAR(w.player().transform().position().y, 31, 1e-3f);
    EXPECT_EQ(Prefs::SAVELEVELGLASS(), 2);
}

TEST(DoubleStepBooster, ACorrectJumpOntoTheLastOrdinaryRowCarriesOnToTheFinalPanelAndWins) {
    GlassWorld w(4, 2);
    w.PlayToJumping();
    const int rows = w.bridge().RowCount();
    // Four jumps on the six-row bridge of level 4 end on row 3. The boosted press then goes to row
    // 4 and must carry on to row 5 by itself.
    for (int row = 0; row + 2 < rows; ++row) w.JumpSafely();
    w.Booster(BoosterName::DOUBLESTEP);
    EXPECT_TRUE(w.player().doubleStep);
    const double pressedAt = w.now();
    ASSERT_TRUE(w.Press(w.DirTo(w.SafeX(rows - 2))));
    EXPECT_EQ(w.player().currentGlassBoxIndex, rows - 2);
    // No press is needed for the second jump, and none is taken while it runs.
    ASSERT_TRUE(w.StepUntil([&] { return w.player().currentGlassBoxIndex == rows - 1; }, 1.5));
    // The second jump may start only after the first has landed, a full second after the press.
    // The missing hundredth allows for rounding.
    EXPECT_GE(w.now() - pressedAt, 0.99);
    // Pressed during the second jump. The index checked after the win shows that it had no effect.
    w.player().Movement(1);
    ASSERT_TRUE(w.StepUntil([&] { return w.player().gameOver; }, 1.5));
    EXPECT_FALSE(w.player().isDead);
    EXPECT_EQ(w.player().currentGlassBoxIndex, rows - 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 6));
    EXPECT_EQ(Prefs::SAVELEVELGLASS(), 5);
}

TEST(DoubleStepBooster, EveryCorrectJumpCarriesOnAndTheFinalRowIsTheEnd) {
    GlassWorld w(1, 4);
    w.Booster(BoosterName::DOUBLESTEP); // bought on the home screen
    w.PlayToJumping();
    const int rows = w.bridge().RowCount();
    // Correct jumps go two rows at a time, each second jump to the safe panel.
    while (w.player().currentGlassBoxIndex + 1 < rows - 1) {
        const int from = w.player().currentGlassBoxIndex;
        ASSERT_TRUE(w.Press(w.DirTo(w.SafeX(from + 1))));
        // canJump has to stay true between the two jumps, or this wait would end at the first
        // landing and the index below would be one too low.
        ASSERT_TRUE(w.StepUntil([&] { return !w.player().canJump || w.player().gameOver; }, 3));
        // With six rows the index goes from -1 to 1, 3 and 5. The min covers a first jump that
        // already reaches the final row, where nothing is left to carry on to.
        EXPECT_EQ(w.player().currentGlassBoxIndex, std::min(from + 2, rows - 1));
        if (w.player().gameOver) break;
        EXPECT_NEAR(w.player().transform().position().x, w.SafeX(w.player().currentGlassBoxIndex), 1e-3f);
    }
    // Needed for an odd number of rows: with seven, the loop would end on row 5 and leave one
    // single jump to make.
    if (!w.player().gameOver) {
        // A correct jump onto the final row stops there and wins.
        ASSERT_TRUE(w.Press(w.DirTo(w.SafeX(rows - 1))));
        ASSERT_TRUE(w.StepUntil([&] { return w.player().gameOver; }, 1.5));
    }
    w.world.Step(2.5);
    EXPECT_EQ(w.player().currentGlassBoxIndex, rows - 1);
    // The jumper ends 6 units past the final row, which for six rows is 31.8 + 6 = 37.8.
    EXPECT_NEAR(w.player().transform().position().z, 5.3f * rows + 6, 1e-2f);
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 4));
}

TEST(DoubleStepBooster, AJumpOntoABreakPanelIsNotCarriedOn) {
    GlassWorld w(1, 6);
    w.PlayToJumping();
    w.Booster(BoosterName::DOUBLESTEP);
    const int weak = 1 - w.bridge().SafeColumn(0);
    ASSERT_TRUE(w.Press(w.DirTo(w.Panel(0, weak)->transform().position().x)));
    ASSERT_TRUE(w.StepUntil([&] { return w.player().isDead; }, 1.2));
    // Long enough for a second jump to have started, which would have raised the index to 1.
    w.world.Step(1.5);
    EXPECT_EQ(w.player().currentGlassBoxIndex, 0);
    EXPECT_TRUE(w.Lost());
}

} // namespace
} // namespace tenfold
