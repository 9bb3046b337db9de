/*
 * Plays whole rounds of the duel by placing the marker and tapping, and checks who may throw, how
 * a round is scored and when the match ends. Each round brings two results in FlipLog, the
 * player's and then the soldier's, so the tests count results to know whose turn has ended.
 * Setting soldierWinPercent to 0 or 1 takes chance out of the soldier's throw. PlayToAim must come
 * before a tap, since the marker has to be roaming first.
 */
#include <gtest/gtest.h>

#include "minigames/paper_flipping/paper_rules.h"
#include "tests/minigames/paper_flipping/paper_fixture.h"

namespace tenfold {
namespace {

using engine::Vector2;
using paper_test::PaperWorld;

TEST(PaperTurns, ATapWithTheMarkerCentreOnTheBoxEdgeIsAHitAndASecondTapThrowsNothing) {
    PaperWorld w;
    w.PlayToAim();
    // Half a marker above the middle is exactly the upper edge of the centre box, which still
    // counts as inside.
    const Vector2 edge = w.Middle() + Vector2{0, w.screen->runObjectSize.y * 0.5f};
    w.TapWithMarkerAt(edge);
    EXPECT_TRUE(w.player().hit);
    EXPECT_FALSE(w.Visible("paperGameUI/runObject"));
    EXPECT_FALSE(w.duel->canTab);

    // A timeline may open taps again, but the throw in the air is the player's last one.
    w.duel->onTimelineDoneInGame();
    w.TapWithMarkerAt(w.FarCorner());
    // The far corner is a miss, so a second accepted tap would have turned hit to false.
    EXPECT_TRUE(w.player().hit);
    ASSERT_TRUE(w.StepToFlips(1));
    EXPECT_TRUE(w.flips->results[0]);
    EXPECT_TRUE(w.Visible("paperGameUI/greenYOU"));
    // The soldier's turn: taps still throw nothing.
    EXPECT_TRUE(w.Visible("paperGameUI/redTurnText"));
    // A new throw would set a new target, so an unchanged one shows that the taps during the
    // soldier's turn were ignored.
    const engine::Vector3 aimed = w.player().targetPosition;
    w.duel->onTimelineDoneInGame();
    w.TapWithMarkerAt(w.FarCorner());
    EXPECT_EQ(w.player().targetPosition, aimed);
    ASSERT_TRUE(w.StepToFlips(2));
    EXPECT_EQ(w.player().targetPosition, aimed);
}

TEST(PaperTurns, BothPassingIsADrawShownForASecondAndThePlayerThrowsAgain) {
    PaperWorld w;
    w.duel->soldierWinPercent = 1; // the soldier always hits
    w.PlayToAim();
    w.TapWithMarkerAt(w.Middle());
    ASSERT_TRUE(w.StepToFlips(1));
    EXPECT_TRUE(w.Visible("paperGameUI/greenYOU"));
    EXPECT_FALSE(w.Visible("paperGameUI/placeHolderYOU"));
    EXPECT_EQ(w.sounds->Count("PlayOther MarbleInHole"), 1);
    ASSERT_TRUE(w.StepToFlips(2));
    EXPECT_TRUE(w.soldier().hit);
    EXPECT_TRUE(w.Visible("paperGameUI/greenRED"));
    EXPECT_TRUE(w.Visible("paperGameUI/draw"));
    // 0.95 s and then 0.1 s step across the one second mark: the draw sign must survive the first
    // step and be gone after the second.
    w.world.Step(0.95);
    EXPECT_TRUE(w.Visible("paperGameUI/draw"));
    w.world.Step(0.1);
    EXPECT_FALSE(w.Visible("paperGameUI/draw"));
    EXPECT_TRUE(w.Visible("paperGameUI/placeHolderYOU"));
    EXPECT_TRUE(w.Visible("paperGameUI/placeHolderRED"));
    EXPECT_FALSE(w.Visible("paperGameUI/greenYOU"));
    // The pass is cleared with the signs; left set, it would count for the player in the next
    // round.
    EXPECT_FALSE(w.duel->isPlayerPass);
    ASSERT_TRUE(w.StepUntil([&] { return w.MarkerRoams(); }, 6));
    EXPECT_FALSE(Gamemanager::ins->gameOver);
}

TEST(PaperTurns, NeitherPassingIsADrawTooAndTheRoundsGoOn) {
    PaperWorld w;
    w.duel->soldierWinPercent = 0;
    w.PlayToAim();
    for (int round = 1; round <= 3; ++round) {
        w.TapWithMarkerAt(w.FarCorner());
        EXPECT_FALSE(w.player().hit) << round;
        // The list is never emptied, so round 1 waits for 2 results, round 2 for 4 and round 3 for
        // 6.
        ASSERT_TRUE(w.StepToFlips(2 * static_cast<std::size_t>(round))) << round;
        EXPECT_TRUE(w.Visible("paperGameUI/redYOU")) << round;
        EXPECT_TRUE(w.Visible("paperGameUI/redRED")) << round;
        EXPECT_TRUE(w.Visible("paperGameUI/draw")) << round;
        ASSERT_TRUE(w.StepUntil([&] { return w.MarkerRoams(); }, 8)) << round;
    }
    EXPECT_FALSE(Gamemanager::ins->gameOver);
    EXPECT_FALSE(w.Visible("paperGameUI/youLose"));
}

TEST(PaperTurns, AStunnedSoldierNeverHitsSoTheFirstPlayerPassWins) {
    PaperWorld w;
    // A certain hit without the stun, so the miss below can only come from the booster.
    w.duel->soldierWinPercent = 1;
    w.Booster(BoosterName::STUNSOLDIER);
    EXPECT_TRUE(w.soldier().stunEffect->isPlaying());
    w.PlayToAim();
    w.TapWithMarkerAt(w.Middle());
    ASSERT_TRUE(w.StepToFlips(2));
    EXPECT_FALSE(w.soldier().hit);
    EXPECT_FALSE(w.flips->results[1]);
    ASSERT_TRUE(w.StepUntil([&] { return w.Visible("paperGameUI/youWin"); }, 3));
    // The win sign comes first and gameOver only after it, so the two are awaited one after the
    // other.
    ASSERT_TRUE(w.StepUntil([&] { return Gamemanager::ins->gameOver; }, 4));
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);
    EXPECT_EQ(w.sounds->Count("PlayOther Slap"), 1); // the soldier falls in the closing scene
}

TEST(PaperTurns, TheMasterPaperMakesTheNextThreeThrowsHitsWhereverTheMarkerIs) {
    PaperWorld w;
    w.duel->soldierWinPercent = 1;       // every round a draw until the player misses
    w.Booster(BoosterName::MASTERPAPER); // bought on the card, before play
    // The booster halves the level 1 crossing time of 2 s, and the marker keeps to the tight grid
    // round the centre.
    EXPECT_EQ(w.duel->timeMoveDiagonalLine, 1.0f);
    w.PlayToAim();
    EXPECT_EQ(w.screen->listRunPosition,
              paper::BoosterStops(w.screen->realScreen(), w.screen->runObjectSize));
    EXPECT_TRUE(w.player().masterEffect->isPlaying());
    // Just outside the centre box, still over the paper.
    const Vector2 offCentre = w.Middle() + Vector2{0, w.screen->runObjectSize.y * 0.6f};
    // The marker is 0.6 of its height off the middle while the box ends at 0.5, so without the
    // booster each of these taps is a miss. Throws 1 to 3 are hits all the same, and throw 4 shows
    // the plain rule again.
    for (int throwNo = 1; throwNo <= 4; ++throwNo) {
        w.TapWithMarkerAt(offCentre);
        EXPECT_EQ(w.player().hit, throwNo <= 3) << throwNo;
        // The effect stops as the third throw is tapped, when the last charge is spent, and not at
        // the fourth.
        EXPECT_EQ(w.player().masterEffect->isEmitting(), throwNo < 3) << throwNo;
        ASSERT_TRUE(w.StepToFlips(2 * static_cast<std::size_t>(throwNo))) << throwNo;
        if (throwNo < 4) {
            ASSERT_TRUE(w.StepUntil([&] { return w.MarkerRoams(); }, 8)) << throwNo;
        }
    }
    // Missed at last while the soldier passed: the level is lost.
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 12));
    EXPECT_EQ(Prefs::SAVELEVELPAPER(), 1);
}

} // namespace
} // namespace tenfold
