/*
 * Loads the marble level and checks its opening state, then lets the autopilot play whole matches
 * to a win or a loss. The autopilot is engaged with a goal and the world is stepped until the
 * scene changes, victory is set or the shot is heard. Results are read from the match, the
 * recorded sounds and the saved levels.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "shell/autopilot/shell_autopilot.h"
#include "tests/minigames/marbles/marbles_fixture.h"

namespace tenfold {
namespace {

using marbles_test::MarblesWorld;

TEST(MarblesScene, LevelOneOpensAllNineHolesAndShowsFourMarblesAndThreeToScore) {
    MarblesWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "Level Marble");
    ASSERT_EQ(w.match().listHole.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_TRUE(w.hole(i).gameObject().activeSelf());
        EXPECT_FALSE(w.match().listLid[static_cast<std::size_t>(i)]->activeSelf());
    }
    w.PlayToFirstMarble();
    EXPECT_EQ(UIManager::ins->shown(), MenuUI::Marble);
    EXPECT_EQ(w.Text("numberMarbleRemainingText"), "MARBLE: 4");
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "0/3");
    EXPECT_TRUE(w.Visible("marbleGameUI/tabToDirection"));
    EXPECT_TRUE(w.Visible("marbleGameUI/marbleAxis"));
}

struct Autoplay : ::testing::TestWithParam<std::tuple<int, int>> {};

// Runs for each pairing of a swept level with a swept seed, so the win must not hang on one lucky
// sequence.
TEST_P(Autoplay, WinsThroughTwoTapsPerThrowAndGoesOnToTheNextScene) {
    const auto [level, seed] = GetParam();
    MarblesWorld w(level, static_cast<std::uint64_t>(seed));
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    // The wait ends when the active scene is no longer build index 9, so the change of scene is
    // part of what is tested.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() != 9; }, 400));
    EXPECT_EQ(Prefs::SAVELEVELMARBEL(), level + 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 10);
}

INSTANTIATE_TEST_SUITE_P(MarbleAutopilot, Autoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 2, 4, 5, 7, 8, 10})),
                                            ::testing::ValuesIn(test::SweepSeeds({1, 2, 3, 7}))));

TEST(MarbleAutopilot, WinsWithBothBoostersOnFromTheOfferCards) {
    MarblesWorld w(5, 2);
    w.world.Step(2.0);
    w.Booster(BoosterName::MARBLES);
    w.Booster(BoosterName::BLACKHOLE);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.StepUntil([&] { return w.match().isVictory; }, 200));
    // Level 5 starts with 12 marbles and a target of 7; doubling gives 24 and leaves the target
    // alone.
    EXPECT_EQ(w.match().numberMarbleInTotal, 24);
    EXPECT_EQ(w.match().numberMarbleRequired, 7);
}

TEST(MarbleAutopilot, LosesByThrowingWideAndTheGuardShootsASecondAfterTheLastMarbleStops) {
    MarblesWorld w;
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    double lastStop = -1;
    ASSERT_TRUE(w.StepUntil(
        [&] {
            // Level one has 4 marbles, so the fourth spawned is the last. The lastStop < 0 test
            // keeps the first moment it is seen at rest; without it the time would move on with
            // each check and the delay would come out near zero.
            if (w.match().numberMarbleSpawned == 4 && w.match().marble && w.match().marble->stopped() &&
                lastStop < 0)
                lastStop = w.now();
            return w.sounds->Count("PlayOther GunShoot") > 0;
        },
        120));
    EXPECT_EQ(w.match().numberMarbleInHole, 0);
    EXPECT_NEAR(w.sounds->TimesOf("PlayOther GunShoot")[0] - lastStop, 1.0, 0.05);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 10));
    EXPECT_EQ(Prefs::SAVELEVELMARBEL(), 1);
}

} // namespace
} // namespace tenfold
