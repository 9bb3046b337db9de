/*
 * Lets the autopilot play hide and seek to a win or a loss, then checks the saved counters and,
 * for a loss, the analytics event.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "shell/autopilot/shell_autopilot.h"
#include "tests/minigames/hide_and_seek/hide_fixture.h"

namespace tenfold {
namespace {

using hide_test::HideWorld;

// The parameters are the level and the random seed, run in every combination.
class HideAutoplay : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(HideAutoplay, WinsByKeepingOutOfTheConesAndAdvancesTheCounter) {
    const auto [level, seed] = GetParam();
    HideWorld w(level, static_cast<std::uint64_t>(seed));
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    // Also stops on a loss, so that a caught run fails at once with its time and does not wait for
    // the limit. That limit grows with the level: 90 s at level 1 and 210 s at level 5.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 9 || w.Lost(); },
                            30.0 * level + 60));
    ASSERT_FALSE(w.Lost()) << "caught at " << w.now() << " s";
    EXPECT_EQ(Prefs::SAVELEVELHIDEANDSEEK(), level + 1);
}

INSTANTIATE_TEST_SUITE_P(HideAutopilot, HideAutoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 2, 5})),
                                            ::testing::ValuesIn(test::SweepSeeds({3, 4, 6}))));

TEST(HideAutopilot, LosesByWalkingIntoASeekersConeAndChangesNoCounter) {
    HideWorld w(1);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 60));
    EXPECT_EQ(Prefs::SAVELEVELHIDEANDSEEK(), 1);
    // A loss must move neither the level's own counter nor the overall one.
    EXPECT_EQ(Prefs::SAVELEVEL(), 8);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_BOMB"), 1);
}

} // namespace
} // namespace tenfold
