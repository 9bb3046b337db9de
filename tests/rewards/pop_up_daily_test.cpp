/*
 * Checks the seven-day reward popup: which day it offers, what a claim pays and which buttons and
 * ticks it leaves. The last claim's time and day are stored in Prefs and read when a level opens,
 * so tests set them before OpenLevel. A claim pays, records the day and reports to analytics in
 * one go, while the coin counter on screen follows later. The doubled claim pays only when its ad
 * has been completed.
 */
#include <gtest/gtest.h>

#include "reward_fixture.h"
#include "rewards/pop_up_daily.h"
#include "shell/ui_manager.h"

namespace tenfold {
namespace {

// The result is dereferenced unchecked, so a scene with the popup must be open before this is
// called.
PopUpDaily& Daily(ShellWorld& w) {
    return *w.world.FindObjectOfType<PopUpDaily>(true);
}

TEST(PopUpDaily, AFreshInstallOpensOnDayOneAndItsClaimPaysAtOnce) {
    RewardWorld w;
    w.OpenLevel(1);
    EXPECT_TRUE(w.Visible("PopUpDaily"));
    EXPECT_FALSE(w.Visible("HomeUI"));
    EXPECT_TRUE(w.Visible("Day1/lightBox"));
    EXPECT_FALSE(w.Visible("Day1/tick"));
    ASSERT_TRUE(w.Tap("PopUpDaily/claimButton"));
    // Paid with the claim, not when the coins have flown.
    EXPECT_EQ(Prefs::SAVEMONEY(), 50);
    EXPECT_EQ(Prefs::SAVEPIGBANK(), 1000);
    EXPECT_EQ(w.Count("CLAIM_DAILY_DAY_1"), 1);
    EXPECT_EQ(Prefs::SAVENUMBERDAILY(), 1);
    EXPECT_EQ(Prefs::SAVETIMEDAILY(), "2026-03-05 10:00");
    EXPECT_TRUE(UIManager::ins->claimToday);
    EXPECT_FALSE(w.Visible("PopUpDaily/claimButton"));
    EXPECT_FALSE(w.Visible("PopUpDaily/claimX2Button"));
    EXPECT_TRUE(w.Visible("Day1/tick"));
    EXPECT_FALSE(w.Visible("Day1/lightBox"));
    EXPECT_EQ(w.TextOf("PopUpDaily/countPigBank"), "1000");
    // The counter catches up when the last coin lands.
    EXPECT_EQ(w.TextOf("PopUpDaily/coinText"), "0");
    // Gives the coins time to land. The money was already saved above, so only the label changes
    // here.
    w.world.Step(2);
    EXPECT_EQ(w.TextOf("PopUpDaily/coinText"), "50");
    ASSERT_TRUE(w.Tap("PopUpDaily/backButton"));
    EXPECT_TRUE(w.Visible("HomeUI"));
    EXPECT_FALSE(w.Visible("RedCircleDaily"));
}

TEST(PopUpDaily, EachDayPaysItsRowPlainOrDoubled) {
    struct Case {
        int day;
        bool x2;
        int coins, spins, boosters, pigBank;
        int claimed; // the day recorded
    } cases[] = {
        {1, false, 50, 0, 0, 1000, 1},
        {1, true, 100, 0, 0, 1000, 1},
        {2, false, 0, 3, 0, 1000, 2},
        {2, true, 0, 6, 0, 1000, 2},
        {3, false, 100, 0, 0, 1000, 3},
        {4, true, 300, 0, 0, 1000, 4},
        {5, false, 0, 0, 3, 1000, 5},
        {5, true, 0, 0, 6, 1000, 5},
        {6, false, 500, 0, 0, 1000, 6},
        {7, false, 3345, 0, 10, -2345, 7},
        {7, true, 3345, 0, 20, -2345, 7},
        {9, false, 50, 0, 0, 1000, 1}, // no such day: the cycle starts again
    };
    // Day 7 empties the pig bank after its own deposit: 2345 + 1000 = 3345 coins, which leaves 0
    // and a change of -2345. Doubling that day raises the boosters from 10 to 20 but not the
    // coins. Day 9 falls back to day 1, so it pays 50 and is recorded as 1.
    for (auto c : cases) {
        RewardWorld w;
        // A starting balance that is not round makes the bank's share easy to tell from the day's
        // own coins.
        Prefs::SetSAVEPIGBANK(2345);
        w.OpenLevel(1);
        PopUpDaily& daily = Daily(w);
        // Picks the day directly, whatever the stored claim would have offered.
        daily.SetDay(c.day);
        // Read after the level has opened, so the difference below holds only the spins paid by
        // the claim.
        const int spins = Prefs::SAVEFREESPIN();
        ASSERT_TRUE(daily.ClaimReward(c.x2));
        const auto label = "day " + std::to_string(c.day) + (c.x2 ? " x2" : "");
        EXPECT_EQ(Prefs::SAVEMONEY(), c.coins) << label;
        EXPECT_EQ(Prefs::SAVEFREESPIN() - spins, c.spins) << label;
        EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), c.boosters) << label;
        EXPECT_EQ(Prefs::SAVEPIGBANK() - 2345, c.pigBank) << label;
        EXPECT_EQ(w.Count("CLAIM_DAILY_DAY_" + std::to_string(c.claimed)), 1) << label;
        EXPECT_EQ(Prefs::SAVENUMBERDAILY(), c.claimed) << label;
    }
}

TEST(PopUpDaily, ADoubledSpinDayStopsTheWheelsCountdown) {
    RewardWorld w;
    Prefs::SetSAVEFREESPIN(0);
    // No spins left and 15 still to count, so the wheel's countdown label shows before the claim.
    Prefs::SetSAVETIMESPINUI(15);
    w.OpenLevel(1);
    w.world.Frames(2);
    auto* label = UIManager::ins->spinUI->timeDayli.Get();
    ASSERT_TRUE(label->gameObject().activeSelf());
    Daily(w).SetDay(2);
    ASSERT_TRUE(Daily(w).ClaimReward(true));
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 6);
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), 0);
    EXPECT_FALSE(label->gameObject().activeSelf());
    // Longer than the 15 that were left: a countdown still running would have ended by now, and
    // the count must stay at 6.
    w.world.Step(20);
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 6);
}

TEST(PopUpDaily, TheCycleGoesOnDayByDayAndWrapsAfterTheSeventh) {
    struct Case {
        const char* lastClaim;
        int lastDay;
        int offered; // 0: the home screen opens instead
    } cases[] = {
        {YESTERDAY, 1, 2},          {YESTERDAY, 6, 7},     {YESTERDAY, 7, 1},
        {"2026-03-03 10:00", 4, 1}, {EARLIER_TODAY, 3, 0},
    };
    // A claim made yesterday offers the next day, with 7 going round to 1. A missed day breaks the
    // run, so the claim from two days back offers day 1 although day 4 was stored. A claim made
    // earlier today offers nothing and the home screen opens.
    for (auto c : cases) {
        RewardWorld w;
        Prefs::SetSAVETIMEDAILY(c.lastClaim);
        Prefs::SetSAVENUMBERDAILY(c.lastDay);
        w.OpenLevel(1);
        const std::string label = std::string(c.lastClaim) + " day " + std::to_string(c.lastDay);
        if (c.offered == 0) {
            EXPECT_TRUE(w.Visible("HomeUI")) << label;
            continue;
        }
        ASSERT_TRUE(w.Visible("PopUpDaily")) << label;
        EXPECT_TRUE(w.Visible("Day" + std::to_string(c.offered) + "/lightBox")) << label;
        // Only the days before the offered one are ticked: when day 2 is offered, tile 1 has a
        // tick and tiles 2 to 7 have none.
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(w.Visible("Day" + std::to_string(day) + "/tick"), day < c.offered)
                << label << " tile " << day;
        ASSERT_TRUE(w.Tap("PopUpDaily/claimButton"));
        EXPECT_EQ(Prefs::SAVENUMBERDAILY(), c.offered) << label;
    }
}

TEST(PopUpDaily, TheDoubledClaimPaysOnceAndALateRewardAfterAPlainClaimPaysNothing) {
    {
        RewardWorld w;
        w.StartAds();
        w.OpenLevel(1);
        ASSERT_TRUE(w.TapForAd("PopUpDaily/claimX2Button"));
        EXPECT_EQ(Prefs::SAVEMONEY(), 100);
        EXPECT_EQ(w.Count("REWARD_DAILY_1"), 1);
        EXPECT_FALSE(w.Visible("PopUpDaily/claimButton"));
        // The button is hidden by now, so the handler is called directly. A second payment would
        // show as more than 100 coins or a bank of 2000.
        Daily(w).OnClaimButtonClick();
        EXPECT_EQ(Prefs::SAVEMONEY(), 100);
        EXPECT_EQ(Prefs::SAVEPIGBANK(), 1000);
    }
    {
        RewardWorld w;
        w.StartAds();
        w.OpenLevel(1);
        // Waits for a loaded ad first, so that the tap really starts one and the plain claim below
        // falls while it plays.
        w.world.StepUntil([] { return ManagerAds::ins->IsRewardedAdReady(); }, 10);
        ASSERT_TRUE(w.Tap("PopUpDaily/claimX2Button"));
        Daily(w).OnClaimButtonClick(); // while the ad still plays
        // Lets the ad run out, so its reward arrives after the plain claim. The total must stay at
        // 50, with no doubled reward counted.
        w.world.Step(2.5);
        EXPECT_EQ(Prefs::SAVEMONEY(), 50);
        EXPECT_EQ(Prefs::SAVEPIGBANK(), 1000);
        EXPECT_EQ(w.Count("CLAIM_DAILY_DAY_1"), 1);
        EXPECT_EQ(w.Count("REWARD_DAILY_1"), 0);
    }
}

TEST(PopUpDaily, ADoubledClaimWhoseAdIsNotCompletedLeavesBothButtons) {
    auto config = ShellServices();
    // The ad ends by being closed, not completed, so nothing is paid and the player can still
    // choose either claim.
    config.ads.rewarded = engine::services::RewardedEnd::Closed;
    RewardWorld w(config);
    w.StartAds();
    w.OpenLevel(1);
    ASSERT_TRUE(w.TapForAd("PopUpDaily/claimX2Button"));
    EXPECT_EQ(Prefs::SAVEMONEY(), 0);
    EXPECT_EQ(Prefs::SAVEPIGBANK(), 0);
    EXPECT_TRUE(w.Visible("PopUpDaily/claimButton"));
    EXPECT_TRUE(w.Visible("PopUpDaily/claimX2Button"));
}

TEST(PopUpDaily, OpenedFromHomeAfterAClaimItShowsTheClaimedDaysAndNoClaimButton) {
    struct Case {
        int stored, ticked;
    } cases[] = {{4, 4}, {12, 7}, {-2, 0}};
    // The stored day is held between 0 and 7 for display: 12 ticks all seven tiles and -2 ticks
    // none. The stored day itself is ticked too, because it has already been claimed.
    for (auto c : cases) {
        RewardWorld w;
        Prefs::SetSAVENUMBERDAILY(c.stored);
        w.OpenHome();
        ASSERT_TRUE(w.Tap("ShowPopUpDaily"));
        for (int day = 1; day <= 7; ++day)
            EXPECT_EQ(w.Visible("Day" + std::to_string(day) + "/tick"), day <= c.ticked)
                << "stored " << c.stored << " tile " << day;
        // Opened from home the popup only shows progress, so neither way of claiming is offered.
        EXPECT_FALSE(w.Visible("PopUpDaily/claimButton"));
        EXPECT_FALSE(w.Visible("PopUpDaily/claimX2Button"));
    }
}

TEST(PopUpDaily, TheOneDayLoanOfEverySkinIsStoredWithTheTime) {
    RewardWorld w;
    w.OpenLevel(1);
    Daily(w).ClaimAllSkin1Day();
    // The flag and the time are stored together, since a loan of one day needs to know when it
    // began.
    EXPECT_EQ(Prefs::HAVENEWSKIN(), 1);
    EXPECT_EQ(Prefs::SAVETIMEUNLOCKSKIN(), "2026-03-05 10:00");
}

} // namespace
} // namespace tenfold
