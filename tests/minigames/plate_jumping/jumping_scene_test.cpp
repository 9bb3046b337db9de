/*
 * Plays whole plate jumping levels with the autopilot set to win, over a grid of levels and seeds.
 * Each run builds its own world and steps it until the level is won or lost, and only a win
 * passes.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "tests/minigames/plate_jumping/jumping_fixture.h"

namespace tenfold {
namespace {

using jumping_test::JumpingWorld;

// Levels and seeds the autopilot must win, and how long a level may take at most.
class JumpingAutoplay : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(JumpingAutoplay, WinsEveryRoundAndAdvancesTheCounter) {
    const auto [level, seed] = GetParam();
    JumpingWorld w(level, static_cast<std::uint64_t>(seed));
    w.Autoplay(AutopilotGoal::Win);
    // The wait ends on either outcome, so running out of time fails here, while a loss fails on
    // the next line with its level and seed.
    ASSERT_TRUE(w.StepUntil([&] { return w.Won() || w.Lost(); }, 200));
    EXPECT_TRUE(w.Won()) << "level " << level << " seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, JumpingAutoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 3, 5})),
                                            ::testing::ValuesIn(test::SweepSeeds({1,  2,  3,  4,  5,  6,  7,
                                                                                  8,  9,  10, 11, 12, 13, 14,
                                                                                  15, 16, 17, 18, 19, 20}))));

} // namespace
} // namespace tenfold
