/*
 * Plays the welcome pop-up that follows a win in scene 10 and the rating request that follows a
 * win in scene 5, then measures how the daily and rating pop-ups grow when opened. Each test
 * builds its own world, opens a scene with the daily reward already taken, and triggers the pop-up
 * by a win or by a direct call. The checks then read what is visible, what Prefs holds and which
 * scene is active. Frames have to run between a win and the checks, because the pop-up is looked
 * for only after the world has moved on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "reward_fixture.h"
#include "rewards/pop_up_rate.h"
#include "rewards/pop_up_welcome.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

namespace tenfold {
namespace {

TEST(PopUpWelcome, AfterTheTenthDayItAnnouncesSeasonTwoAndOpensTheFirstLevel) {
    RewardWorld w;
    auto* sound = w.AddSoundPlayer();
    Prefs::SetSAVELEVEL(10);
    Prefs::SetSAVELEVELSHOW(10);
    w.OpenHome(10);
    w.shell.winUI->Win(0);
    w.world.Frames(2);
    ASSERT_TRUE(w.Tap("OnContinueButtonClick"));
    EXPECT_TRUE(w.Visible("PopUpWelcome"));
    EXPECT_TRUE(sound->Heard("PlayOther Swoosh"));
    // The steps add up from the tap: at 2.1 + 3.5 = 5.6 seconds scene 10 is still active, and by
    // 6.6 seconds scene 1 is. The load must therefore fall inside that last second.
    w.world.Step(2.1);
    EXPECT_EQ(w.TextOf("PopUpWelcome/seasonText"), "SEASON 2");
    EXPECT_EQ(w.activeBuildIndex(), 10) << "the next level waits behind the welcome";
    w.world.Step(3.5); // three rising texts, then the fade
    EXPECT_EQ(w.activeBuildIndex(), 10);
    w.world.Step(1.0);
    EXPECT_EQ(w.activeBuildIndex(), 1);
}

TEST(PopUpWelcome, AStoredLevelThatNamesNoSceneLoadsTheFirst) {
    RewardWorld w;
    w.OpenHome(10);
    // Stored after the scene is open, so it is the pop-up that meets the bad value and not the
    // opening of the scene.
    Prefs::SetSAVELEVEL(42);
    w.world.FindObjectOfType<PopUpWelcome>(true)->Show(true);
    w.world.StepUntil([&] { return w.activeBuildIndex() == 1; }, 10);
    EXPECT_EQ(w.activeBuildIndex(), 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 1);
}

struct RateWorld : RewardWorld {
    RateWorld() {
        OpenHome(5);
        Prefs::SetSAVELEVEL(5);
        shell.winUI->Win(0);
        // Gives the win screen time to bring up the rating pop-up, which the tests expect to be
        // there at once.
        world.Frames(2);
    }
};

TEST(PopUpRate, TheFifthSceneWinAsksForARatingOverTheWinScreen) {
    RateWorld w;
    EXPECT_TRUE(w.Visible("WinUI"));
    EXPECT_TRUE(w.Visible("PopUpRate"));
    EXPECT_TRUE(w.Visible("PopUpRate/OkButton"));
    EXPECT_FALSE(w.Visible("LightStar1"));
}

TEST(PopUpRate, FewerThanFiveStarsAndOkStoreNothing) {
    RateWorld w;
    ASSERT_TRUE(w.Tap("PopUpRate/Star3"));
    // A tap on star 3 lights stars 1 to 3 and leaves 4 and 5 dark.
    for (int star = 1; star <= 5; ++star) EXPECT_EQ(w.Visible("LightStar" + std::to_string(star)), star <= 3);
    EXPECT_FALSE(w.Visible("PopUpRate/RateUsButton"));
    ASSERT_TRUE(w.Tap("PopUpRate/OkButton"));
    EXPECT_FALSE(w.Visible("PopUpRate"));
    EXPECT_FALSE(Prefs::SAVERATE5STAR());
    EXPECT_TRUE(w.services.device().openedUrls().empty());
}

TEST(PopUpRate, FiveStarsOpenTheStorePageAndTheRequestStops) {
    RateWorld w;
    ASSERT_TRUE(w.Tap("PopUpRate/FiveStarButton"));
    for (int star = 1; star <= 5; ++star) EXPECT_TRUE(w.Visible("LightStar" + std::to_string(star)));
    EXPECT_FALSE(w.Visible("PopUpRate/OkButton"));
    ASSERT_TRUE(w.Tap("PopUpRate/RateUsButton"));
    EXPECT_TRUE(Prefs::SAVERATE5STAR());
    ASSERT_EQ(w.services.device().openedUrls().size(), 1u);
    EXPECT_EQ(w.services.device().openedUrls()[0], "market://details?id=" + w.services.device().packageId());
    EXPECT_FALSE(w.Visible("PopUpRate"));
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

// The pop-ups that are screens of their own pop in as the registry's panels do.
TEST(PopIn, TheDailyAndRatingPopUpsGrowFromFourFifthsOverFourTenthsOfASecond) {
    RewardWorld w;
    w.OpenHome(2);
    UIManager* ui = UIManager::ins.Get();
    ASSERT_TRUE(ui);
    struct Case {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"PopUpDaily", [ui] { ui->ShowUI(MenuUI::Daily); }},
        {"PopUpRate",
         [&w] {
             if (auto* rate = w.shell.winUI->popUpRate.Get()) rate->Show(true);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        engine::GameObject* popUp = engine::ui::FindElement(w.world, c.name);
        ASSERT_TRUE(popUp);
        // Read before a frame has run, so opening itself must set the starting scale.
        EXPECT_NEAR(popUp->transform().localScale().x, 0.8f, 1e-4f);
        w.world.Step(0.2f);
        EXPECT_GT(popUp->transform().localScale().x, 0.8f);
        // 0.2 + 0.25 = 0.45 seconds, just past the 0.4 of the animation. The halfway check asks
        // only for growth, so the shape of the curve stays free.
        w.world.Step(0.25f);
        EXPECT_NEAR(popUp->transform().localScale().x, 1.0f, 1e-4f);
    }
}

} // namespace
} // namespace tenfold
