/*
 * Plays the end of a won level: Win waits out its delay, shows the screen, reports the event and
 * advances the saved counters, after which the player claims coins and the next level loads. The
 * plain claim pays 100; the multiplier bar pays the amount under its needle once a rewarded ad is
 * finished. Winning the tenth scene leads to the season pop-up instead. The tests share a shell
 * world whose saved counters must be set before the scene opens, and the ad tests must start the
 * ads before that as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/input/input_system.h"
#include "engine/visual/particle_system.h"
#include "shell/lose_ui.h"
#include "shell/persistant_value.h"
#include "shell/pop_up_complete.h"
#include "shell/reward_screens.h"
#include "shell/run_tally.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"
#include "shell_fixture.h"

namespace tenfold {
namespace {

class RateDouble final : public PopUpRateBase {
public:
    // Counts requests to show; Show(false) adds 0, so hiding leaves the number alone.
    int shown = 0;
    void Show(bool active) override { shown += active; }
};

struct WinFlow : ::testing::Test {
    ShellWorld w;
    RateDouble* rate = nullptr;
    void SetUp() override {
        // Runs as the shell is built, so each opening makes a new double whose count starts at 0.
        // Tests that open several scenes in a loop rely on this.
        w.extra = [this](ShellScene& shell) {
            rate = shell.popUp->scene()->CreateObject("PopUpRate")->AddComponent<RateDouble>();
            shell.winUI->popUpRate = rate;
        };
    }
    // The build index picks the scene, while the day is the number shown and reported; the two
    // part ways once the levels start over.
    void OpenAt(int buildIndex, int day) {
        Prefs::SetSAVELEVEL(buildIndex);
        Prefs::SetSAVELEVELSHOW(day);
        w.Open(buildIndex);
    }
    // Looked up through the shell on each call, so that after another OpenAt it gives the screen
    // of the new scene.
    WinUI& win() { return *w.shell.winUI; }
    SpinWin& bar() { return *w.shell.winUI->spinWin.Get(); }
    // Holds the needle at `x` and lets the bar read it.
    void NeedleAt(float x) {
        // Without the stop, the next frame would move the needle off `x` before the amount is
        // read.
        bar().Stop();
        bar().rect->SetAnchoredPosition({x, 0});
        w.world.Frame();
    }
};

// The steps of 2.95 and 0.1 seconds put the 3-second delay between them. Up to then the counters
// must be untouched; afterwards both have gone from 5 to 6.
TEST_F(WinFlow, OpensAfterItsDelayAndAdvancesTheCountersOnce) {
    RecordingSoundPlayer* sound = w.AddSoundPlayer();
    OpenAt(5, 5); // build index 5 holds bomb tag, reported as "SURVIVAL"
    win().Win(3);
    w.world.Step(2.95);
    EXPECT_FALSE(w.Visible("WinUI"));
    EXPECT_EQ(Prefs::SAVELEVEL(), 5);
    w.world.Step(0.1);
    EXPECT_TRUE(w.Visible("WinUI"));
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"WIN_LEVEL_005_SURVIVAL"}));
    EXPECT_EQ(Prefs::SAVELEVEL(), 6);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 6);
    EXPECT_EQ(Prefs::SAVELEVELBOMB(), 2);
    EXPECT_EQ(w.TextOf("WinUI/textLevel"), "DAY 5"); // written before the advance
    EXPECT_EQ(rate->shown, 1);                       // after winning build index 5
    EXPECT_TRUE(sound->Heard("PlayOther WinGame"));
    EXPECT_TRUE(sound->Heard("PlayWinBG"));
    EXPECT_EQ(w.world.System<RunTally>().won(), 1);

    // Shown again, the screen advances nothing more.
    UIManager::ins->ShowUI(MenuUI::HomeUI);
    // Win is not called again here: showing the screen by itself must not repeat the event or the
    // advance.
    UIManager::ins->ShowUI(MenuUI::WinUI);
    EXPECT_EQ(Prefs::SAVELEVEL(), 6);
    EXPECT_EQ(w.Count("WIN_LEVEL_005_SURVIVAL"), 1);
}

// The day is 3 in each row, so the build index alone can explain the different results. The last
// row repeats index 9 with the rating already given.
TEST_F(WinFlow, TheRatingIsOfferedOnlyAfterBuildIndicesFiveAndNineUntilRated) {
    struct Case {
        int buildIndex;
        bool rated;
        int offered;
    } cases[] = {{4, false, 0}, {5, false, 1}, {9, false, 1}, {9, true, 0}};
    for (auto c : cases) {
        Prefs::SetSAVERATE5STAR(c.rated);
        OpenAt(c.buildIndex, 3);
        win().Win(0);
        // With a delay of 0, one frame is enough to open the screen.
        w.world.Frame();
        EXPECT_EQ(rate->shown, c.offered) << c.buildIndex;
    }
}

// The level goes from 10 back to 1 while the day goes on to 11. The 40 coins must be the same
// before and after, as this ending pays nothing.
TEST_F(WinFlow, TheTenthSceneClosesTheSeasonWithoutCoinsAndGoesOnToTheFirst) {
    Prefs::SetSAVEMONEY(40);
    OpenAt(10, 10);
    win().Win(3);
    w.world.Step(3.05);
    EXPECT_FALSE(w.Visible("WinUI"));
    EXPECT_TRUE(w.Visible("PopUpComplete"));
    EXPECT_EQ(Prefs::SAVELEVEL(), 1);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 11);
    EXPECT_EQ(Prefs::SAVELEVELPAPER(), 2);
    EXPECT_TRUE(Prefs::SAVE_SHOW_SEASON());
    EXPECT_EQ(w.Events(), (std::vector<std::string>{"WIN_LEVEL_010_PAPER"}));
    EXPECT_EQ(w.TextOf("seasonText"), "SEASON 1");
    EXPECT_EQ(w.TextOf("currentMoneyText"), "40");
    EXPECT_EQ(w.world.System<RunTally>().won(), 1);

    // The money rain is bounded however long the pop-up stays up.
    w.world.Step(120);
    // Two minutes of falling money may leave at most 40 pooled items; the next check makes sure
    // that the rain has not simply stopped.
    EXPECT_LE(w.world.FindObjectsOfType<ItemPool>().size(), 40u);
    EXPECT_GT(w.world.FindObjectsOfType<ItemPool>().size(), 0u);

    ASSERT_TRUE(w.Tap("OnContinueButtonClick"));
    w.world.Frame();
    EXPECT_EQ(w.activeBuildIndex(), 1);
    EXPECT_EQ(Prefs::SAVEMONEY(), 40);
}

// Multiples of ten are special, as the 20 shows. The neighbours 9 and 11 make sure that the
// doubling does not start early or linger.
TEST_F(WinFlow, EveryTenthGameDoublesTheBarAndShowsTheSpecialDecoration) {
    struct Case {
        int played;
        bool special;
        int amounts[3]; // at x = 300, 100, 0
    } cases[] = {{9, false, {200, 300, 500}},
                 {10, true, {400, 600, 1000}},
                 {11, false, {200, 300, 500}},
                 {20, true, {400, 600, 1000}}};
    for (auto& c : cases) {
        OpenAt(2, 3);
        // Set before Win, so that the count is in place when the screen opens and picks its
        // decoration.
        PersistantValue::Instance(w.world)->countGamePlayed = c.played;
        win().Win(0);
        w.world.Frame();
        EXPECT_EQ(w.Visible("specialObject"), c.special) << c.played;
        EXPECT_EQ(w.Visible("normalObject"), !c.special) << c.played;
        const float xs[] = {300, 100, 0};
        // The three positions fall in different zones: 300 lies beyond 216 and pays 200, 100 lies
        // beyond 73 and pays 300, and 0 pays 500. Special games double each.
        for (int i = 0; i < 3; ++i) {
            NeedleAt(xs[i]);
            EXPECT_EQ(bar().amount(), c.amounts[i]) << c.played << " x=" << xs[i];
            EXPECT_EQ(w.TextOf("textButton"), std::to_string(c.amounts[i]));
        }
    }
}

TEST_F(WinFlow, TheNeedleSwingsAcrossEveryZoneUntilStopped) {
    OpenAt(2, 3);
    win().Win(0);
    std::set<int> seen;
    for (int i = 0; i < 120; ++i) {
        w.world.Frame();
        seen.insert(bar().amount());
        EXPECT_LE(std::abs(bar().rect->anchoredPosition().x), 360.0f);
    }
    // Comparing the whole set shows that each zone was reached and that no other amount appeared,
    // such as a doubled one.
    EXPECT_EQ(seen, (std::set<int>{200, 300, 500}));
    bar().Stop();
    const float x = bar().rect->anchoredPosition().x;
    w.world.Step(1);
    // Exact equality is meant: a stopped needle must not drift at all.
    EXPECT_EQ(bar().rect->anchoredPosition().x, x);
    w.world.System<engine::input::InputSystem>().InjectKey("P"); // a tester's key sets it going again
    w.world.Step(0.2);
    EXPECT_NE(bar().rect->anchoredPosition().x, x);
}

// Both calls come before a frame has run, so the second meets a screen that is still there. Paying
// on each would give 200 instead of 100.
TEST_F(WinFlow, TheHundredCoinButtonPaysOnceAndLoadsTheNextLevel) {
    OpenAt(3, 3);
    win().Win(0);
    w.world.Frame();
    WinUI& screen = win();
    screen.NextLevel();
    screen.NextLevel(); // a second tap before the load
    // Checked before the next frame, because that frame replaces the scene these buttons belong
    // to.
    EXPECT_FALSE(screen.stopSpinButton->interactable());
    EXPECT_FALSE(screen.nextLevelButton->interactable());
    w.world.Frame();
    EXPECT_EQ(Prefs::SAVEMONEY(), 100);
    EXPECT_EQ(w.activeBuildIndex(), 4);
}

struct AdWinFlow : WinFlow {
    // `end` sets how rewarded ads finish: Earned grants the reward, while Closed ends the ad
    // without one. The configuration has to be in place before the ads start.
    void StartAds(engine::services::RewardedEnd end) {
        auto config = ShellServices();
        config.ads.rewarded = end;
        w.services.Configure(config);
        w.StartAds();
    }
    // The win screen's celebration and the interstitial after it are over.
    void PastTheCelebration() {
        // Waits first for the interstitial to be reported and then for no ad to be showing.
        // Checking the second alone would pass at once, before the ad had begun.
        ASSERT_TRUE(w.world.StepUntil([&] { return w.Count("SHOW_INTER") == 1; }, 5));
        ASSERT_TRUE(w.world.StepUntil([&] { return w.services.ads().showing() == 0; }, 10));
    }
};

TEST_F(AdWinFlow, TheInterstitialWaitsForTheCelebrationAndTheClaimsWaitWithIt) {
    StartAds(engine::services::RewardedEnd::Earned);
    OpenAt(4, 4);
    win().Win(0);
    w.world.Frame();
    // Read from the screen and not written out, so the test follows a change to the length of the
    // celebration.
    const float celebration = win().celebrationSeconds;
    w.world.Step(celebration - 0.05f);
    EXPECT_EQ(w.Count("SHOW_INTER"), 0);
    // The confetti is flying over the screen before the ad comes.
    int confetti = 0;
    // The effect is built from several particle systems, so their counts are added up.
    for (auto* layer :
         win().popEffect.Get()->gameObject().GetComponentsInChildren<engine::visual::ParticleSystem>())
        confetti += layer->particleCount();
    EXPECT_GT(confetti, 50);
    // Both claims must refuse a tap now; the same button accepts one after the ad has gone.
    EXPECT_FALSE(w.Tap("WinUI/NextLevel"));
    EXPECT_FALSE(w.Tap("StopSpin"));
    w.world.Step(0.1f);
    EXPECT_EQ(w.Count("SHOW_INTER"), 1);
    ASSERT_TRUE(w.world.StepUntil([&] { return w.services.ads().showing() == 0; }, 10));
    EXPECT_TRUE(w.Tap("WinUI/NextLevel"));
}

// Position 100 shows 300, and the saved money must match that text once the ad has been watched
// and the next scene has opened.
TEST_F(AdWinFlow, TheMultiplierPaysExactlyTheAmountShown) {
    StartAds(engine::services::RewardedEnd::Earned);
    OpenAt(4, 4); // the glass bridge
    win().Win(0);
    PastTheCelebration();
    NeedleAt(100);
    ASSERT_EQ(w.TextOf("textButton"), "300");
    ASSERT_TRUE(w.Tap("StopSpin"));
    ASSERT_TRUE(w.world.StepUntil([&] { return w.activeBuildIndex() == 5; }, 10));
    EXPECT_EQ(Prefs::SAVEMONEY(), 300);
    EXPECT_EQ(w.Count("WIN_LEVEL_004_GLASS"), 1);
    // The win is reported with day 4, before the advance, and the reward with day 5, after it. The
    // suffix still names the game that was won.
    EXPECT_EQ(w.Count("REWARD_GOLD_LEVEL_005_GLASS"), 1); // the day is already advanced here
}

TEST_F(AdWinFlow, AnUnfinishedAdChangesNothingAndTheHundredStillWorks) {
    StartAds(engine::services::RewardedEnd::Closed);
    OpenAt(4, 4);
    win().Win(0);
    PastTheCelebration();
    NeedleAt(0);
    ASSERT_TRUE(w.Tap("StopSpin"));
    // Gives the ad time to close, so that a payment made by mistake would be visible.
    w.world.Step(5);
    EXPECT_EQ(w.activeBuildIndex(), 4);
    EXPECT_EQ(Prefs::SAVEMONEY(), 0);
    EXPECT_EQ(w.Count("REWARD_GOLD_LEVEL_005_GLASS"), 0);
    // The failed attempt must leave the plain claim usable, or the player could not leave the
    // screen.
    ASSERT_TRUE(w.Tap("WinUI/NextLevel"));
    w.world.Frame();
    EXPECT_EQ(Prefs::SAVEMONEY(), 100);
}

// The needle stands on 500 when the ad starts. The plain claim pays 100 first, and a late reward
// added to it would leave 600.
TEST_F(AdWinFlow, ARewardArrivingAfterTheClaimPaysNothingMore) {
    StartAds(engine::services::RewardedEnd::Earned);
    OpenAt(4, 4);
    win().Win(0);
    PastTheCelebration();
    NeedleAt(0);
    ASSERT_TRUE(w.Tap("StopSpin"));
    win().NextLevel(); // the plain claim while the ad still plays
    w.world.Step(5);
    EXPECT_EQ(Prefs::SAVEMONEY(), 100);
    EXPECT_EQ(w.Count("REWARD_GOLD_LEVEL_005_GLASS"), 0);
}

TEST_F(WinFlow, AResultDecidedTwiceKeepsTheFirstAndAdvancesOnce) {
    OpenAt(2, 2);
    win().Win(3);
    // The losing call has the shorter delay and would appear first if it were accepted, so what
    // counts is the order of the calls and not of the delays.
    w.shell.loseUI->Fail(1);
    win().Win(0);
    // Four seconds outlast each of the delays, so anything still pending would have shown itself.
    w.world.Step(4);
    EXPECT_TRUE(w.Visible("WinUI"));
    EXPECT_FALSE(w.Visible("LoseUI"));
    EXPECT_EQ(Prefs::SAVELEVEL(), 3);
    EXPECT_EQ(Prefs::SAVELEVELSHOW(), 3);
    EXPECT_EQ(Prefs::SAVELEVELCANDY(), 1);
    EXPECT_EQ(w.Count("LOSE_LEVEL_002_CANDY"), 0);
    EXPECT_TRUE(engine::Log::RecentContains("LoseUI.Fail ignored"));
    EXPECT_TRUE(engine::Log::RecentContains("WinUI.Win ignored"));
}

} // namespace
} // namespace tenfold
