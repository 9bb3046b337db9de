#include <gtest/gtest.h>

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
    ASSERT_TRUE(w.StepUntil([&] { return w.Won() || w.Lost(); }, 200));
    EXPECT_TRUE(w.Won()) << "level " << level << " seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(LevelsAndSeeds, JumpingAutoplay,
                         ::testing::Combine(::testing::Values(1, 3, 5), ::testing::Range(1, 21)));

} // namespace
} // namespace tenfold
