/*
 * Lets the autopilot play the shell through its own screens and checks what it reports. Two
 * buttons placed on the in-game screen decide each level, and a strategy registered for each
 * minigame taps one of them, so levels end by input alone. Engage starts the run, and RunTally
 * counts the decided levels that the tests wait for. The other tests cover the end of the season,
 * a missing strategy, a level that is never decided and the daily reward in front of the first
 * level.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/game_play_ui.h"
#include "shell/lose_ui.h"
#include "shell/reward_screens.h"
#include "shell/run_tally.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

namespace ui = engine::ui;

// A level decided by two buttons of its in-game screen, so a strategy decides it by input.
void AddResultButtons(ShellScene& shell) {
    // Hanging the buttons under the in-game screen ties them to that screen, so they go with each
    // scene that is built.
    engine::GameObject* screen = &shell.gamePlay->gameObject();
    ui::Button* win = ui::CreateButton(screen, "WinButton", {200, 200}, {-300, 0});
    win->onClick.AddListener([] { UIManager::ins->winUI->Win(3); });
    ui::Button* lose = ui::CreateButton(screen, "LoseButton", {200, 200}, {300, 0});
    lose->onClick.AddListener([] { UIManager::ins->loseUI->Fail(2); });
}

// Waits for play to begin, then presses the button of its goal.
class ButtonStrategy final : public LevelAutopilot {
public:
    // The goal is fixed for the life of the strategy; a new one is made whenever the registered
    // factory is called.
    explicit ButtonStrategy(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& c) override {
        // Does nothing for the first 5 seconds of a level. From then on each tick taps the button,
        // without noting whether an earlier tap already worked.
        if (c.secondsInLevel < 5) return;
        c.hands.Tap(goal_ == AutopilotGoal::Win ? "WinButton" : "LoseButton");
    }

private:
    AutopilotGoal goal_;
};

struct Autopilot : ::testing::Test {
    ShellWorld w;
    void SetUp() override {
        // Has to be set before Open, as the hook runs while a scene is being built.
        w.extra = AddResultButtons;
        for (int i = 0; i < 10; ++i)
            RegisterAutopilot(static_cast<Stages>(i),
                              [](AutopilotGoal g) { return std::make_unique<ButtonStrategy>(g); });
    }
    void TearDown() override {
        // The registry is not part of the world and would outlive it, so the strategies are taken
        // out again for the tests that follow.
        for (int i = 0; i < 10; ++i) UnregisterAutopilot(static_cast<Stages>(i));
    }
    RunTally& tally() { return w.world.System<RunTally>(); }
    // Returns false when the limit runs out first. The count covers wins and losses alike, so
    // callers check separately which of them came about.
    bool PlayLevels(AutopilotGoal goal, int levels, double limit = 120) {
        w.world.System<ShellAutopilot>().Engage(goal);
        return w.world.StepUntil([&] { return tally().levelsDecided() >= levels; }, limit);
    }
};

TEST_F(Autopilot, WinsLevelsTakingTheHundredCoinsEachTime) {
    w.Open(1);
    ASSERT_TRUE(PlayLevels(AutopilotGoal::Win, 3));
    EXPECT_EQ(tally().won(), 3);
    EXPECT_EQ(tally().lost(), 0);
    // Three wins lead from scene 1 to scene 4, at 100 coins each: 3 × 100 = 300.
    EXPECT_EQ(w.activeBuildIndex(), 4);
    EXPECT_EQ(Prefs::SAVELEVEL(), 4);
    EXPECT_EQ(Prefs::SAVEMONEY(), 300);
    EXPECT_EQ(w.Count("START_LEVEL_003_TUG"), 1);
}

TEST_F(Autopilot, LosesAndRetriesTheSameLevel) {
    w.Open(1);
    ASSERT_TRUE(PlayLevels(AutopilotGoal::Lose, 2));
    EXPECT_EQ(tally().lost(), 2);
    // A loss leaves both the scene and the stored level where they were, so the second loss is
    // recorded for level 1 again.
    EXPECT_EQ(w.activeBuildIndex(), 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 1);
    EXPECT_EQ(w.Count("LOSE_LEVEL_001_GREEN_RED"), 2);
}

TEST_F(Autopilot, ClosesTheSeasonAndGoesOnToTheFirstScene) {
    Prefs::SetSAVELEVEL(10);
    Prefs::SetSAVELEVELSHOW(10);
    w.Open(10);
    ASSERT_TRUE(PlayLevels(AutopilotGoal::Win, 1));
    EXPECT_EQ(w.activeBuildIndex(), 1);
    EXPECT_EQ(tally().won(), 1);
    // The win that closes the season leads through the welcome and not through a coin reward, so
    // the balance stays at 0.
    EXPECT_EQ(Prefs::SAVEMONEY(), 0);
}

TEST_F(Autopilot, GivesUpOnAMinigameWithoutAStrategy) {
    // Takes out one strategy only. TearDown removes it a second time, so unregistering a missing
    // entry has to be harmless.
    UnregisterAutopilot(Stages::candy);
    Prefs::SetSAVELEVEL(2);
    w.Open(2);
    auto& pilot = w.world.System<ShellAutopilot>();
    pilot.Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.world.StepUntil([&] { return pilot.gaveUp(); }, 10));
    EXPECT_EQ(pilot.reason(), "no strategy for the minigame candy");
    EXPECT_TRUE(engine::Log::RecentContains("autopilot: no strategy for the minigame candy; giving up"));
    EXPECT_TRUE(w.world.isQuitting());
    // Giving up is neither a win nor a loss, so the tally must stay empty.
    EXPECT_EQ(tally().won() + tally().lost(), 0);
}

TEST_F(Autopilot, FailsALevelThatIsNeverDecided) {
    w.extra = [](ShellScene&) {}; // no buttons: the strategy can never decide it
    w.Open(1);
    auto& pilot = w.world.System<ShellAutopilot>();
    // Shorter than the 40 seconds waited below, so the autopilot's own timeout ends the run and
    // not the limit of the test.
    pilot.levelTimeout = 30;
    pilot.Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.world.StepUntil([&] { return pilot.gaveUp(); }, 40));
    EXPECT_EQ(pilot.reason(), "the green level was not decided in 30 s");
    EXPECT_GT(w.world.clock.unscaledTime(), 30);
}

// Adds nothing to the base; it gives the test a component to put on its pop-up and hand to the UI
// manager.
class DailyDouble final : public PopUpDailyBase {};

TEST_F(Autopilot, ClaimsTheDailyRewardAndGoesBackHomeBeforePlaying) {
    // A claim hides the claim button; back returns home.
    int claims = 0;
    // Replaces the hook from SetUp, so it has to add the result buttons itself. It runs for each
    // scene built, while claims lives outside and counts across all of them.
    w.extra = [&claims](ShellScene& shell) {
        AddResultButtons(shell);
        engine::GameObject* popUp = &ui::CreatePanel(shell.popUp, "PopUpDaily")->gameObject();
        popUp->SetActive(false);
        auto* daily = popUp->AddComponent<DailyDouble>();
        ui::Button* claim = ui::CreateButton(popUp, "claimButton", {300, 120}, {0, -300});
        // A weak handle, so the listener stored in the button does not own the object it belongs
        // to.
        engine::Weak<engine::GameObject> claimObject(&claim->gameObject());
        claim->onClick.AddListener([&claims, claimObject] {
            ++claims;
            claimObject->SetActive(false);
        });
        ui::CreateButton(popUp, "backButton", {120, 120}, {400, 800})->onClick.AddListener([] {
            UIManager::ins->ShowUI(MenuUI::HomeUI);
        });
        shell.uiManager->popUpDaily = daily;
    };
    w.Open(1);
    ASSERT_TRUE(w.Visible("PopUpDaily"));
    ASSERT_TRUE(PlayLevels(AutopilotGoal::Win, 1));
    // Exactly one claim: once the button is gone the autopilot has to use the back button to reach
    // the home screen and start the level.
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(w.Count("PLAY_LEVEL_001"), 1);
    EXPECT_EQ(tally().won(), 1);
}

} // namespace
} // namespace tenfold
