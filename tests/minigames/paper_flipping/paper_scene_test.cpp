/*
 * Plays the paper level in its real scene and checks how it is wired, how fast the marker moves
 * and what a finished level leaves behind. The autopilot tests engage a goal, step the world until
 * a popup or the lose screen shows, then read the saved counters and analytics events. Winning
 * moves the paper counter on and sends the season back to level 1; losing leaves the counters
 * alone. Time limits are generous because a match can go through several drawn rounds.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "engine/ui/ui_query.h"
#include "minigames/paper_flipping/paper_rules.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/ui_manager.h"
#include "tests/minigames/paper_flipping/paper_fixture.h"

namespace tenfold {
namespace {

using paper_test::PaperWorld;

// Keeps only names that begin with WIN_ or LOSE_, in the order they were logged, so a duplicate
// event would fail the exact comparisons below.
std::vector<std::string> LevelEvents(PaperWorld& w) {
    std::vector<std::string> names;
    for (auto& e : w.services.analytics().events())
        if (e.name.rfind("WIN_", 0) == 0 || e.name.rfind("LOSE_", 0) == 0) names.push_back(e.name);
    return names;
}

TEST(PaperScene, BuildIndexTenHoldsTheDuelWiredToItsManagerAndPanel) {
    PaperWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->buildIndex(), 10);
    EXPECT_EQ(w.duel->paperGameUI.Get(), w.screen);
    EXPECT_EQ(w.duel->paperTarget.Get(), w.ground);
    EXPECT_TRUE(w.duel->winTimeLine && w.duel->loseTimeLine && w.duel->cameraFollow);
    EXPECT_EQ(w.player().target.Get(), w.ground);
    EXPECT_EQ(w.soldier().target.Get(), w.ground);
    EXPECT_FALSE(paper::IsTurnedOver(w.ground->AngleX())); // face up
    EXPECT_TRUE(w.ground->Body()->isKinematic);
    ASSERT_TRUE(w.manager().skinnedMesh);
    EXPECT_EQ(w.manager().skinnedMesh->sharedMaterial(), w.manager().dataSkins[0].material);

    w.Play();
    EXPECT_EQ(UIManager::ins->shown(), MenuUI::Paper);
    EXPECT_FALSE(w.Visible("GamePlayUI/joystickCanvas"));
    EXPECT_TRUE(w.Visible("paperGameUI/centreZone"));
    ASSERT_TRUE(w.StepUntil([&] { return w.Visible("paperGameUI/yourTurnText"); }, 5));
    // The throw is not open while the banner shows; MarkerRoams needs both the visible marker and
    // canTab.
    EXPECT_FALSE(w.MarkerRoams());
    // The banner stays a second, then the marker roams.
    ASSERT_TRUE(w.StepUntil([&] { return w.MarkerRoams(); }, 1.1));
    EXPECT_FALSE(w.Visible("paperGameUI/yourTurnText"));
}

// Levels 1 and 8 are the two ends of the tuning, 2 s and 1 s for the same diagonal.
TEST(PaperScene, TheMarkerCrossesItsWholeAreaInTheLevelsTime) {
    for (int level : {1, 8}) {
        PaperWorld w(level);
        const float expected = level == 1 ? 2.0f : 1.0f;
        EXPECT_EQ(w.duel->timeMoveDiagonalLine, expected) << level;
        EXPECT_EQ(w.duel->soldierWinPercent, level == 1 ? 0.5f : 0.75f) << level;
        w.PlayToAim();
        // Watched for long, its fastest frame-to-frame travel is the diagonal over the time.
        float fastest = 0;
        engine::Vector2 last = w.screen->runObject->anchoredPosition();
        for (int i = 0; i < 600; ++i) {
            w.world.Frame();
            const engine::Vector2 now = w.screen->runObject->anchoredPosition();
            // The maximum is taken because a frame in which the marker turns at a stop covers less
            // straight distance than its real travel, which would drag an average down.
            fastest = std::max(fastest, (now - last).Magnitude());
            last = now;
        }
        // Distance over time gives units per second, and FRAME turns that into one frame's travel.
        // A diagonal of 1000 crossed in 2 s would be 500 * FRAME.
        const float perFrame = w.screen->maxDistance / expected * static_cast<float>(test::FRAME);
        EXPECT_NEAR(fastest, perFrame, perFrame * 0.05f) << level;
    }
}

TEST(PaperScene, AWinOnTheLastLevelOfTheSeasonClosesItWithoutCoinsAndOpensTheFirstLevel) {
    PaperWorld w;
    // A known balance before the win, so that the last check can show that closing the season pays
    // nothing.
    Prefs::SetSAVEMONEY(40);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.StepUntil([&] { return w.Visible("PopUpComplete"); }, 200));
    EXPECT_FALSE(w.Won()); // no win screen at the end of a season
    // The season counter wraps to 1, while the paper counter and the shown level go from 1 to 2.
    EXPECT_EQ(Prefs::SAVELEVEL(), 1);
    EXPECT_EQ(Prefs::SAVELEVELPAPER(), 2);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 2);
    EXPECT_TRUE(Prefs::SAVE_SHOW_SEASON());
    EXPECT_EQ(LevelEvents(w), (std::vector<std::string>{"WIN_LEVEL_001_PAPER"}));
    EXPECT_EQ(engine::ui::TextOf(w.world, "seasonText").value_or(""), "SEASON 0");
    EXPECT_EQ(w.sounds->Count("PlayOther BG_Complete"), 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 1; }, 30));
    EXPECT_EQ(Prefs::SAVEMONEY(), 40);
}

struct Autoplay : ::testing::TestWithParam<std::tuple<int, int>> {};

// The parameters are the paper level and the random seed. Different seeds vary the match, yet the
// win must come within 300 s through taps alone.
TEST_P(Autoplay, WinsThroughTapsAloneAtEveryLevel) {
    const auto [level, seed] = GetParam();
    PaperWorld w(level, static_cast<std::uint64_t>(seed));
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.StepUntil([&] { return w.Visible("PopUpComplete"); }, 300));
    EXPECT_EQ(Prefs::SAVELEVELPAPER(), level + 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 1);
}

INSTANTIATE_TEST_SUITE_P(PaperAutopilot, Autoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 4, 8})),
                                            ::testing::ValuesIn(test::SweepSeeds({1, 2, 3, 4, 5, 6, 7, 8}))));

TEST(PaperAutopilot, LosesByTappingFarFromTheCentreAndChangesNoCounter) {
    PaperWorld w(4);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 200));
    // The number in the event follows the shown level, 1, and not the paper counter, which is 4
    // here.
    EXPECT_EQ(LevelEvents(w), (std::vector<std::string>{"LOSE_LEVEL_001_PAPER"}));
    EXPECT_EQ(Prefs::SAVELEVELPAPER(), 4);
    // Still the paper level's own build index, so the same level is played again after a loss.
    EXPECT_EQ(Prefs::SAVELEVEL(), 10);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 1);
}

} // namespace
} // namespace tenfold
