/*
 * Checks the rules of the paper duel as plain functions, with no scene or physics: level tuning,
 * screen scaling, the hit box, the marker's stops, the flip angle, the round result and the
 * autopilot's choice to tap. Most tests walk a table of inputs and expected values, placed on and
 * just past a limit. The geometry uses a 1080 by 1920 canvas and a 170 square marker, so numbers
 * can be compared between tests.
 */
#include <gtest/gtest.h>

#include "minigames/paper_flipping/paper_autopilot.h"
#include "minigames/paper_flipping/paper_game_result.h"
#include "minigames/paper_flipping/paper_rules.h"

namespace tenfold::paper {
namespace {

using engine::Vector2;

TEST(PaperRules, TheMarkerSpeedsUpAndTheSoldierHitsMoreOftenUpToLevelEight) {
    struct Case {
        int level;
        float diagonalSeconds;
        float soldierChance;
    } cases[] = {{0, 2, 0.5f},      {1, 2, 0.5f},     {2, 1.85f, 0.55f}, {4, 1.55f, 0.65f},
                 {6, 1.25f, 0.75f}, {7, 1.1f, 0.75f}, {8, 1, 0.75f},     {30, 1, 0.75f}};
    for (auto c : cases) {
        const LevelTuning t = TuningForLevel(c.level);
        EXPECT_NEAR(t.timeMoveDiagonalLine, c.diagonalSeconds, 1e-5f) << c.level;
        EXPECT_NEAR(t.soldierWinPercent, c.soldierChance, 1e-5f) << c.level;
    }
}

// A screen wider than 0.5625 keeps the height: 1080 / 1800 = 0.6, so the width is 1920 * 0.6 =
// 1152. A narrower one keeps the width and grows in height. A screen of no size falls back to the
// reference instead of dividing by zero.
TEST(PaperRules, TheRealScreenKeepsTheReferenceOnTheAxisThatFits) {
    struct Case {
        Vector2 screen, real;
    } cases[] = {{{1080, 1920}, {1080, 1920}}, // exactly 0.5625
                 {{720, 1280}, {1080, 1920}},
                 {{1080, 1800}, {1152, 1920}},
                 {{1080, 2400}, {1080, 2400}},
                 {{0, 0}, {1080, 1920}}};
    for (auto c : cases) {
        const Vector2 real = RealScreenSize(c.screen);
        EXPECT_NEAR(real.x, c.real.x, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(real.y, c.real.y, 1e-3f) << c.screen.x << "x" << c.screen.y;
    }
    // The ray through a canvas point takes the screen's pixels.
    EXPECT_EQ(CanvasToScreenPixels({540, 960}, {720, 1280}, {1080, 1920}), (Vector2{360, 640}));
}

// The box is as large as the marker and shares the screen's centre: 540 ± 85 by 960 ± 85, so x
// runs from 455 to 625 and y from 875 to 1045.
TEST(PaperRules, TheCentreBoxCountsItsEdgesAsHits) {
    const Vector2 real{1080, 1920}, marker{170, 170};
    struct Case {
        Vector2 centre;
        bool hit;
    } cases[] = {{{540, 960}, true},     {{455, 960}, true},      {{625, 1045}, true},
                 {{454.9f, 960}, false}, {{540, 1045.1f}, false}, {{100, 300}, false}};
    for (auto c : cases)
        EXPECT_EQ(InCentreBox(c.centre, real, marker), c.hit) << c.centre.x << "," << c.centre.y;
}

TEST(PaperRules, TheMarkerStopsCoverTheScreenAndTheBoosterGridHugsTheCentre) {
    const Vector2 real{1080, 1920}, marker{170, 170};
    const std::vector<Vector2> run = RunStops(real, marker);
    ASSERT_EQ(run.size(), 9u);
    EXPECT_EQ(run[0], (Vector2{0, 300}));
    EXPECT_EQ(run[8], (Vector2{910, 1450}));
    // Stops are the marker's lower corner, not its centre: (455, 875) plus half of 170 gives (540,
    // 960).
    EXPECT_EQ(run[4] + marker * 0.5f, real * 0.5f); // the middle stop centres the marker
    const std::vector<Vector2> grid = BoosterStops(real, marker);
    ASSERT_EQ(grid.size(), 9u);
    EXPECT_EQ(grid[4], run[4]);
    // One marker size down and left of the middle stop, at (285, 705), so the grid is far tighter
    // than the run stops.
    EXPECT_EQ(grid[0], run[4] - marker);
    EXPECT_NEAR(BoosterDiagonal(marker), 2 * marker.Magnitude(), 1e-3f);

    // Crossing the whole area takes the level's time; a diagonal of no length gives no time.
    const float diagonal = RunDiagonal(real, marker);
    EXPECT_NEAR(diagonal, (real - marker).Magnitude(), 1e-3f);
    EXPECT_NEAR(LegSeconds(diagonal, diagonal, 2.0f), 2.0f, 1e-5f);
    EXPECT_NEAR(LegSeconds(diagonal / 2, diagonal, 1.0f), 0.5f, 1e-5f);
    EXPECT_EQ(LegSeconds(100, 0, 2.0f), 0.0f);
}

// Both ends of 85 to 95 count. 270 also stands the paper at a right angle but is not accepted.
TEST(PaperRules, OnlyAnAngleWithinFiveDegreesOfNinetyCountsAsTurned) {
    struct Case {
        float angle;
        bool turned;
    } cases[] = {{84, false}, {85, true}, {90, true}, {95, true}, {96, false}, {270, false}, {0, false}};
    for (auto c : cases) EXPECT_EQ(IsTurnedOver(c.angle), c.turned) << c.angle;
}

TEST(PaperRules, ARoundIsWonOrLostOnlyWhenOneSidePassesAlone) {
    EXPECT_EQ(RoundOutcome(true, false), PaperGameResult::WIN);
    EXPECT_EQ(RoundOutcome(false, true), PaperGameResult::LOSE);
    EXPECT_EQ(RoundOutcome(true, true), PaperGameResult::DRAW);
    EXPECT_EQ(RoundOutcome(false, false), PaperGameResult::DRAW);
}

// The last argument is the margin the marker may travel before the tap lands. At x = 600 the edge
// at 625 is only 25 away, less than 30, so a winning tap waits although the centre is inside. To
// lose, the marker must be clear of the box: (85, 385) is its centre at the first run stop.
TEST(PaperAutopilot, TapsToWinOnlyWhereTheMarkerCannotLeaveTheBoxBeforeTheTapLands) {
    const Vector2 lo{455, 875}, hi{625, 1045};
    EXPECT_TRUE(PaperAutopilot::TapNow(AutopilotGoal::Win, {540, 960}, lo, hi, 30));
    EXPECT_FALSE(PaperAutopilot::TapNow(AutopilotGoal::Win, {600, 960}, lo, hi, 30));
    EXPECT_FALSE(PaperAutopilot::TapNow(AutopilotGoal::Lose, {540, 960}, lo, hi, 30));
    EXPECT_TRUE(PaperAutopilot::TapNow(AutopilotGoal::Lose, {85, 385}, lo, hi, 30));
}

} // namespace
} // namespace tenfold::paper
