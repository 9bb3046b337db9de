/*
 * Checks the switcher that decides which shell screen is visible. Each test opens a shell world at
 * build index 1, asks UIManager for a screen or lets it choose one while opening, and then looks
 * up objects by name to see what is really shown. Two rules shape the order of calls: a win or
 * lose screen is not replaced by a minigame's request, and the first result decided for a level
 * stands. The daily reward state is read while the scene opens, so it has to be saved before that.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "shell/game_play_ui.h"
#include "shell/reward_screens.h"
#include "shell/ui_manager.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

// These doubles add no behaviour; they give the switcher components of the types its fields
// expect, so that the screens can be shown and hidden without their real contents.
class DailyDouble final : public PopUpDailyBase {};
class SpinDouble final : public SpinUIBase {};
class ShopDouble final : public UIControl {};

// The reward screens, as stand-ins hung on the switcher.
void AddRewardScreens(ShellScene& shell) {
    // The panels start inactive, so one that turns visible was shown by the switcher. The daily
    // pop-up hangs under the pop-up parent and the other two under the canvas.
    auto* ui = shell.uiManager;
    auto* spin = engine::ui::CreatePanel(shell.canvas, "SpinUI");
    spin->gameObject().SetActive(false);
    ui->spinUI = spin->gameObject().AddComponent<SpinDouble>();
    auto* shop = engine::ui::CreatePanel(shell.canvas, "ShopSkinUI");
    shop->gameObject().SetActive(false);
    ui->shopSkinUI = shop->gameObject().AddComponent<ShopDouble>();
    auto* daily = engine::ui::CreatePanel(shell.popUp, "PopUpDaily");
    daily->gameObject().SetActive(false);
    ui->popUpDaily = daily->gameObject().AddComponent<DailyDouble>();
}

// One world serves the whole table, so the order of rows matters: the minigame values come before
// WinUI and LoseUI, because a result screen would hold them off.
TEST(UIManager, ShowUIShowsExactlyTheScreensOfEachValue) {
    ShellWorld w;
    w.extra = AddRewardScreens;
    w.Open(1);
    const char* screens[] = {"HomeUI", "GamePlayUI", "WinUI", "LoseUI", "SpinUI", "ShopSkinUI", "PopUpDaily"};
    const char* panels[] = {"pullGameUI",    "bombGameUI",   "hideAndSeekGameUI", "survivalGameUI",
                            "jumpingGameUI", "marbleGameUI", "paperGameUI"};
    // The screen and the panel are separate columns because a minigame shows its panel inside
    // GamePlayUI; Green has a joystick but no panel of its own.
    struct Case {
        MenuUI menu;
        const char* screen; // nullptr: none
        const char* panel;  // the minigame panel shown, if any
        bool joystick;
    } cases[] = {
        {MenuUI::None, nullptr, nullptr, false},
        {MenuUI::HomeUI, "HomeUI", nullptr, false},
        {MenuUI::GamePlay, "GamePlayUI", nullptr, false},
        {MenuUI::Green, "GamePlayUI", nullptr, true},
        {MenuUI::Pull, "GamePlayUI", "pullGameUI", false},
        {MenuUI::Bomb, "GamePlayUI", "bombGameUI", true},
        {MenuUI::HideAndSeek, "GamePlayUI", "hideAndSeekGameUI", true},
        {MenuUI::Jumping, "GamePlayUI", "jumpingGameUI", true},
        {MenuUI::Survival, "GamePlayUI", "survivalGameUI", true},
        {MenuUI::Marble, "GamePlayUI", "marbleGameUI", false},
        {MenuUI::Paper, "GamePlayUI", "paperGameUI", false},
        {MenuUI::SpinUI, "SpinUI", nullptr, false},
        {MenuUI::WinUI, "WinUI", nullptr, false},
        {MenuUI::LoseUI, "LoseUI", nullptr, false},
        {MenuUI::ShopSkinUI, "ShopSkinUI", nullptr, false},
        {MenuUI::Daily, "PopUpDaily", nullptr, false},
    };
    for (auto& c : cases) {
        UIManager::ins->ShowUI(c.menu);
        // Every name is checked in each row, so a screen left over from the row before fails as
        // well as a missing one. The null test comes first because a string_view must not be built
        // from a null pointer.
        for (const char* screen : screens)
            EXPECT_EQ(w.Visible(screen), c.screen && std::string_view(screen) == c.screen)
                << ToString(c.menu) << " " << screen;
        for (const char* panel : panels)
            EXPECT_EQ(w.Visible(panel), c.panel && std::string_view(panel) == c.panel)
                << ToString(c.menu) << " " << panel;
        // The joystick follows the value and not the screen: Pull and Bomb share GamePlayUI, yet
        // only Bomb shows it.
        EXPECT_EQ(w.Visible("joystickCanvas"), c.joystick) << ToString(c.menu);
        EXPECT_EQ(UIManager::ins->shown(), c.menu);
    }
}

// A minigame may ask for its panel after the level has been decided. The request must change
// neither the recorded value nor what is visible.
TEST(UIManager, AMinigamesLateSwitchToItsPanelLeavesTheResultScreenShown) {
    ShellWorld w;
    w.Open(1);
    // Both results run in one world, so the second pass also shows that one result screen can
    // replace the other.
    for (MenuUI result : {MenuUI::WinUI, MenuUI::LoseUI}) {
        UIManager::ins->ShowUI(result);
        for (MenuUI late : {MenuUI::GamePlay, MenuUI::Green, MenuUI::Pull, MenuUI::Paper}) {
            UIManager::ins->ShowUI(late);
            EXPECT_EQ(UIManager::ins->shown(), result) << ToString(late);
            EXPECT_TRUE(w.Visible(result == MenuUI::WinUI ? "WinUI" : "LoseUI")) << ToString(late);
        }
    }
    UIManager::ins->ShowUI(MenuUI::HomeUI); // the shell's own screens still switch
    EXPECT_EQ(UIManager::ins->shown(), MenuUI::HomeUI);
}

// The world's clock stands at 10:00 on 5 March 2026. A claim on the 4th therefore continues from
// day 3 to day 4, one on the 3rd has missed a day and restarts at 1, and one on the 5th leads to
// the home screen.
TEST(UIManager, OpensTheDailyPopUpWhenItIsDueAndTheHomeScreenOtherwise) {
    struct Case {
        const char* claimed;
        int lastDay;
        const char* screen;
        int day;
    } cases[] = {
        {"", 0, "PopUpDaily", 1},
        {"2026-03-04 23:59", 3, "PopUpDaily", 4},
        {"2026-03-05 08:00", 3, "HomeUI", 0},
        {"2026-03-03 08:00", 3, "PopUpDaily", 1},
        {"garbage", 3, "PopUpDaily", 1},
    };
    for (auto& c : cases) {
        ShellWorld w;
        w.extra = AddRewardScreens;
        // Saved before Open, because the choice between pop-up and home screen is made while the
        // scene opens.
        Prefs::SetSAVETIMEDAILY(c.claimed);
        Prefs::SetSAVENUMBERDAILY(c.lastDay);
        w.Open(1);
        EXPECT_TRUE(w.Visible(c.screen)) << c.claimed;
        // The flag is true when today's reward has been taken already, which here goes with the
        // home screen.
        EXPECT_EQ(UIManager::ins->claimToday, std::string_view(c.screen) == "HomeUI") << c.claimed;
        // Day 0 marks the row without a pop-up, where there is no offer to look at.
        if (c.day > 0) {
            auto* daily = UIManager::ins->popUpDaily.Get();
            EXPECT_EQ(daily->day, c.day) << c.claimed;
            // The pop-up receives the time at which it was opened along with the day.
            EXPECT_EQ(daily->openPopUpTime, (engine::text::DateTime{2026, 3, 5, 10, 0})) << c.claimed;
        }
    }
}

TEST(UIManager, WithoutADailyPopUpADueRewardOpensTheHomeScreenAndSaysSo) {
    ShellWorld w;
    w.Open(1);
    EXPECT_TRUE(w.Visible("HomeUI"));
    // Falling back to the home screen must not mark the reward as claimed; it is still due.
    EXPECT_FALSE(UIManager::ins->claimToday);
    EXPECT_TRUE(engine::Log::RecentContains("no daily pop-up"));
    // The home screen's daily button has nothing to open and leaves the screen as it is.
    EXPECT_TRUE(w.Tap("ShowPopUpDaily"));
    EXPECT_TRUE(w.Visible("HomeUI"));
    // The tap is reported even though no pop-up opens.
    EXPECT_EQ(w.Count("CLICK_BUTTON_DAILY"), 1);
}

TEST(UIManager, TheFirstResultDecidesTheLevel) {
    ShellWorld w;
    w.Open(1);
    // True tells the caller to go ahead with its result. The second caller gets false, and its
    // name goes into the log.
    EXPECT_TRUE(UIManager::ins->DecideResult("WinUI.Win"));
    EXPECT_FALSE(UIManager::ins->DecideResult("LoseUI.Fail"));
    EXPECT_TRUE(engine::Log::RecentContains("LoseUI.Fail ignored"));
}

} // namespace
} // namespace tenfold
