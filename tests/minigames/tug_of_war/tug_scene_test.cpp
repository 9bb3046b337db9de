/*
 * Plays the tug-of-war level from the built scene to its end and checks what is saved afterwards.
 * A win is reached twice over, once by a simple tapping rule written here and once by the shell
 * autopilot across several levels and seeds. The loss comes from leaving the gauge alone. The end
 * of the pull and the won or lost screen are separate moments, so the tests wait for each in turn.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "shell/autopilot/shell_autopilot.h"
#include "tests/minigames/tug_of_war/tug_fixture.h"

namespace tenfold {
namespace {

using tug_test::TugWorld;

TEST(TugScene, BuildIndexThreeHoldsBothTeamsOnTheRopeAndTheGauge) {
    TugWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "Level Pull");
    ASSERT_TRUE(w.control && w.gauge);
    // The gauge has to point at the very control found in the scene, since its marker drives that
    // control's rope.
    EXPECT_EQ(w.gauge->control.Get(), w.control);
    EXPECT_EQ(w.control->playerRb.size(), static_cast<std::size_t>(tug::TEAM_SIZE));
    EXPECT_EQ(w.control->enemyRb.size(), static_cast<std::size_t>(tug::TEAM_SIZE));
    for (auto& body : w.control->playerRb) {
        EXPECT_TRUE(body->gameObject().CompareTag("Player"));
        // The player's side is positive z, which is why a rising rope z means the player is
        // winning.
        EXPECT_GT(body->transform().position().z, 0) << "the player's team stands ahead";
    }
    for (auto& body : w.control->enemyRb) EXPECT_TRUE(body->gameObject().CompareTag("enemy"));
    ASSERT_TRUE(w.manager().skinnedMesh);
    EXPECT_EQ(w.manager().skinnedMesh->sharedMaterial(), w.manager().dataSkins[0].material);
    w.world.Frames(2);
    EXPECT_TRUE(w.Visible("FREEZE/adsButton"));
    EXPECT_TRUE(w.Visible("POWERUP/adsButton"));
}

TEST(TugScene, KeepingTheMarkerInTheZoneDropsTheOpponentsAndWins) {
    TugWorld w;
    w.PlayToPull();
    // A hand that taps whenever the marker sinks below the zone's middle.
    ASSERT_TRUE(w.StepUntil(
        [&] {
            // With the zone at 300 the hand taps once the marker is below 275, and the 90 of a tap
            // takes it from 274 to 364. It lets go at once, because a held bar does not sink and
            // the marker would stay above the zone.
            if (w.gauge->vang->anchoredPosition().y < w.gauge->mayChay->anchoredPosition().y - 25) {
                w.gauge->OnUIMouseDown();
                w.gauge->OnUIMouseUp();
            }
            return w.control->gameEnd;
        },
        40));
    const double fell = w.now();
    // The losing team is the one released to physics. The winners' animators go to Victory
    // instead.
    for (auto& body : w.control->enemyRb) EXPECT_FALSE(body->isKinematic);
    for (auto& a : w.control->animatorPlayer) EXPECT_TRUE(a->IsInState("Victory"));
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 5));
    EXPECT_NEAR(w.now() - fell, 3.0, 0.05);
    EXPECT_EQ(Prefs::SAVELEVELTUG(), 2);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_TUG"), 1);
}

class TugAutoplay : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(TugAutoplay, WinsByTappingTheGaugeAndAdvancesTheCounter) {
    const auto [level, seed] = GetParam();
    TugWorld w(level, static_cast<std::uint64_t>(seed));
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    // The tug level is build index 3, so arriving at 4 means the win has led on to the next scene.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 4; }, 90));
    EXPECT_EQ(Prefs::SAVELEVELTUG(), level + 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 4);
}

INSTANTIATE_TEST_SUITE_P(TugAutopilot, TugAutoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 3, 7})),
                                            ::testing::ValuesIn(test::SweepSeeds({1, 2, 3}))));

TEST(TugAutopilot, LosesByNeverTappingAndChangesNoCounter) {
    TugWorld w(2);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 60));
    // A gauge still at 0 shows that the autopilot lost by leaving it alone, not by tapping badly.
    EXPECT_EQ(w.gauge->height(), 0);
    EXPECT_EQ(Prefs::SAVELEVELTUG(), 2);
    // Both the tug counter and the overall level keep the values they had, so the same level comes
    // again.
    EXPECT_EQ(Prefs::SAVELEVEL(), 3);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_TUG"), 1);
}

} // namespace
} // namespace tenfold
