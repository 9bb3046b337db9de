/*
 * Plays the survival level as a whole scene instead of one rule at a time. The first test checks
 * what the freshly built scene holds. The autopilot tests engage a goal, step until the scene
 * changes or the loss shows, and only then read the saved counter and the analytics count.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "shell/autopilot/shell_autopilot.h"
#include "tests/minigames/survival/survival_fixture.h"

namespace tenfold {
namespace {

using survival_test::SurvivalWorld;

TEST(SurvivalScene, BuildIndexSixHoldsTheArenaThePlayerAndTheBoosters) {
    SurvivalWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->buildIndex(), 6);
    ASSERT_TRUE(w.match && w.roster && w.player);
    EXPECT_EQ(w.roster->spawnablePositions.size(), static_cast<std::size_t>(survival::SPAWN_POINTS));
    EXPECT_EQ(w.player->HeldWeapon(), AblityType::Axe);
    ASSERT_TRUE(w.manager().skinnedMesh);
    w.world.Frames(2);
    EXPECT_TRUE(w.Visible("SHIELD/adsButton"));
    EXPECT_TRUE(w.Visible("SPEED/adsButton"));
}

class SurvivalAutoplay : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(SurvivalAutoplay, WinsAsTheLastOneStandingAndAdvancesTheCounter) {
    const auto [level, seed] = GetParam();
    SurvivalWorld w(level, static_cast<std::uint64_t>(seed));
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    // A win shows as the active scene moving on from build index 6 to 7. The assert ends the test
    // if that takes longer than the limit, so the checks below are never read from a half-played
    // match.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 7; }, 150));
    EXPECT_EQ(Prefs::SAVELEVELSURVIVAL(), level + 1);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_IMAGE"), 1);
}

INSTANTIATE_TEST_SUITE_P(SurvivalAutopilot, SurvivalAutoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 2, 5})),
                                            ::testing::ValuesIn(test::SweepSeeds({1, 2, 3, 4, 5, 6, 7, 8}))));

TEST(SurvivalAutopilot, LosesInTheCrowdAndChangesNoCounter) {
    SurvivalWorld w(1);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 120));
    EXPECT_TRUE(w.player->isDead);
    // The world was built at level 1, so a stored 1 means the loss left the same level to be
    // played again.
    EXPECT_EQ(Prefs::SAVELEVELSURVIVAL(), 1);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_IMAGE"), 1);
}

} // namespace
} // namespace tenfold
