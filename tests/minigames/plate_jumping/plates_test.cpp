/*
 * Checks how the level counter shapes the plate grid, how pictures are dealt to the plates, and
 * how the screens move. A table of levels drives the layout test, which then repeats the draw many
 * times to see both the limits and the spread of the random target count. The remaining tests call
 * the deal with extreme arguments and follow one screen through its bobbing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "tests/minigames/plate_jumping/jumping_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using jumping_test::JumpingWorld;

// One level's expected layout: the grid size, the fewest and most target plates, the cap on
// repeats of another picture, and where the three screens start.
struct LevelRow {
    int level;
    int width, height;
    int minTrue, maxTrue, maxSame;
    std::array<Vector3, 3> screens;
};

class JumpingLevels : public ::testing::TestWithParam<LevelRow> {};

TEST_P(JumpingLevels, TheCounterSetsTheGridTheTargetsAndTheScreens) {
    const LevelRow row = GetParam();
    JumpingWorld w(row.level);
    ASSERT_EQ(w.plates->GetNumberPlate(), row.width * row.height);
    EXPECT_EQ(w.match->level.width, row.width);
    EXPECT_EQ(w.match->level.height, row.height);
    // Index = column × height + row, centres 7.5 m apart around the origin.
    const Vector3 first = w.plates->plates[0]->transform().position();
    // For a width of 3 this is (0.5 − 1.5) × 7.5 = −7.5, which puts the middle column at 0.
    EXPECT_FLOAT_EQ(first.x, (0.5f - static_cast<float>(row.width) / 2) * 7.5f);
    EXPECT_FLOAT_EQ(first.z, (0.5f - static_cast<float>(row.height) / 2) * 7.5f);
    const Vector3 next = w.plates->plates[1]->transform().position();
    EXPECT_FLOAT_EQ(next.z - first.z, 7.5f);
    // Integer division picks the spawn plate: 9 / 2 = 4 is the centre of the 3 by 3 grid, while 12
    // / 2 = 6 in the 4 by 3 grid lies beside the centre, as there is no middle column.
    EXPECT_EQ(w.match->characterSpawnPlate, row.width * row.height / 2);
    w.world.Frame();
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(Vector3::Distance(w.match->screenControllers[static_cast<std::size_t>(i)]->startPosition,
                                      row.screens[static_cast<std::size_t>(i)]),
                    0, 1e-4f);

    // Many rounds' draws: the targets lie among the first nine plates, as many as the row
    // allows, and no other picture shows more than its cap.
    std::array<int, 10> trueCounts{};
    for (int draw = 0; draw < 300; ++draw) {
        w.match->PrepareGame(1);
        const int result = w.match->result;
        ASSERT_EQ(w.plates->GetResult(), result);
        // Counts plates by picture value, so the values must stay within 0 to 5 to index this
        // array.
        std::array<int, 6> given{};
        int targets = 0;
        for (int i = 0; i < w.plates->GetNumberPlate(); ++i) {
            const int v = w.plates->plates[static_cast<std::size_t>(i)]->GetIntValue();
            ++given[static_cast<std::size_t>(v)];
            if (v != result) continue;
            ++targets;
            EXPECT_LT(i, 9) << "a target outside the first nine plates";
        }
        for (int v = 0; v < 6; ++v) {
            if (v == result) continue;
            // One more than maxSame is accepted: in the level 1 row a picture other than the
            // target may stand on up to four plates.
            EXPECT_LE(given[static_cast<std::size_t>(v)], row.maxSame + 1);
        }
        ++trueCounts[static_cast<std::size_t>(targets)];
    }
    // Counts outside the row's range must never occur, and each count inside it must occur at
    // least once in the 300 draws. Level 1, for example, must give one, two and three targets at
    // some time.
    for (int n = 0; n < 10; ++n) {
        if (n < row.minTrue || n > row.maxTrue) {
            EXPECT_EQ(trueCounts[static_cast<std::size_t>(n)], 0) << n << " targets";
        } else {
            EXPECT_GT(trueCounts[static_cast<std::size_t>(n)], 0) << n << " targets never drawn";
        }
    }
}

// The rows for 9 and 0 repeat the one for 5, so a counter past the fifth level and a counter of
// zero both get the largest grid.
INSTANTIATE_TEST_SUITE_P(
    Rows, JumpingLevels,
    ::testing::Values(LevelRow{1, 3, 3, 1, 3, 3, {{{0, 4, 16}, {16, 4, 0}, {-16, 4, 0}}}},
                      LevelRow{2, 4, 3, 2, 3, 3, {{{0, 4, 16}, {20, 4, 0}, {-20, 4, 0}}}},
                      LevelRow{3, 4, 4, 2, 4, 4, {{{0, 4, 20}, {20, 4, 0}, {-20, 4, 0}}}},
                      LevelRow{4, 4, 5, 3, 5, 5, {{{0, 4, 24}, {20, 4, 0}, {-20, 4, 0}}}},
                      LevelRow{5, 5, 5, 3, 5, 5, {{{0, 4, 24}, {24, 4, 0}, {-24, 4, 0}}}},
                      LevelRow{9, 5, 5, 3, 5, 5, {{{0, 4, 24}, {24, 4, 0}, {-24, 4, 0}}}},
                      LevelRow{0, 5, 5, 3, 5, 5, {{{0, 4, 24}, {24, 4, 0}, {-24, 4, 0}}}}));

TEST(PlatesManager, ACapTooSmallForTheGridStillFinishesTheDraw) {
    JumpingWorld w(5);
    const auto pictures = JumpingGameTextures::DefaultPictures();
    // Three targets and five other pictures once each fill only 8 of the 25 plates. The draw must
    // still end, going over the cap for the other 17 without adding a target.
    w.plates->SetPlateValue(3, 0, 2, pictures); // five pictures at most once each, for 25 plates
    int targets = 0;
    for (auto& plate : w.plates->plates) targets += plate->GetIntValue() == 2;
    EXPECT_EQ(targets, 3);
    w.plates->SetPlateValue(40, 3, 1, pictures); // more targets than candidates: all nine
    targets = 0;
    for (auto& plate : w.plates->plates) targets += plate->GetIntValue() == 1;
    EXPECT_EQ(targets, 9);
}

TEST(ScreenController, BobsHalfAUnitEachWayAtOneUnitASecond) {
    JumpingWorld w(1);
    ScreenController* screen = w.match->screenControllers[0].Get();
    w.world.Frame();
    const float start = screen->startPosition.y;
    float low = start, high = start;
    // 400 steps of 0.02 s make 8 s. Going one unit up and one unit down at one unit a second takes
    // 2 s, so the extremes are met about four times.
    for (int step = 0; step < 400; ++step) {
        w.world.Step(0.02);
        low = std::min(low, screen->transform().position().y);
        high = std::max(high, screen->transform().position().y);
    }
    EXPECT_NEAR(high - start, 0.5f, 0.03f);
    EXPECT_NEAR(start - low, 0.5f, 0.03f);
    // One unit a second: from its lowest to its highest in about a second.
    const float before = screen->transform().position().y;
    // The step is short against the one second between turns, as a turn within it would shorten
    // the distance measured.
    w.world.Step(0.1);
    EXPECT_NEAR(std::abs(screen->transform().position().y - before), 0.1f, 0.025f);
}

} // namespace
} // namespace tenfold
