/*
 * Checks the prize wheel from the weighted draw to the payout, along with its free spins, its
 * countdown and the ad that replaces a free spin. A spin picks itemNumber at the start, turns the
 * wheel for about five seconds and pays when it stops, so the tests step the world past the turn
 * before reading the result. Where the prize matters, all segments are given the same one, which
 * takes chance out of the test. Free spins and countdown seconds live in Prefs and carry over from
 * one scene to the next.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/world.h"
#include "reward_fixture.h"
#include "rewards/spin_ui.h"
#include "shell/gamemanager.h"
#include "shell/weighted_pick.h"

namespace tenfold {
namespace {

struct SpinWorld : RewardWorld {
    // The number of free spins is stored before the scene opens, so the wheel finds it there when
    // it is shown.
    explicit SpinWorld(int freeSpins = 1) {
        Prefs::SetSAVEFREESPIN(freeSpins);
        OpenHome();
        Tap("ShowSpinUI");
    }
    // Looked up at each call and not kept. It is valid only while a scene with the wheel is open.
    SpinUI& spin() { return *SpinUI::instance.Get(); }
    // Every segment the same prize, so any draw pays it.
    void EverySegment(valueGift gift) {
        for (auto& segment : spin().InfoOfGift) segment = gift;
    }
    void SpinAndStop() {
        spin().DoSpin();
        // The turn ends between 4.8 and 5.1 seconds, as the coin prize test shows, so the wheel
        // has stopped and paid when this returns.
        world.Step(5.1);
    }
};

TEST(SpinUI, TheWeightsGiveTheirSharesAndTheLastSegmentIsNeverDrawn) {
    int shares[8] = {};
    // The weights add up to 24 + 10 + 23 + 1 + 8 + 24 + 10 + 0 = 100. Running r over 0 to 99 meets
    // each possible draw once, so the counts must equal the weights exactly.
    for (int r = 0; r < 100; ++r) ++shares[WeightedPick(SPIN_WEIGHTS, r)];
    const int expected[8] = {24, 10, 23, 1, 8, 24, 10, 0};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shares[i], expected[i]) << "segment " << i;

    SpinWorld w;
    for (int i = 0; i < 30; ++i) {
        w.spin().DoSpin();
        EXPECT_GE(w.spin().itemNumber, 0);
        // Index 7 has weight 0, so a live spin may stop only on 0 to 6.
        EXPECT_LT(w.spin().itemNumber, 7);
        w.world.Step(5.1);
    }
}

TEST(SpinUI, TheSegmentThatIsNeverDrawnShowsNoPrizeLargerThanTheOthers) {
    const std::vector<valueGift> wheel = DefaultWheel();
    // Equal sizes make wheel.back() the segment that belongs to the last weight, the 0.
    ASSERT_EQ(wheel.size(), SPIN_WEIGHTS.size());
    const valueGift& never = wheel.back();
    EXPECT_EQ(never.typeGift, TypeGift::COIN) << "a skin or a gift box would outshine a coin prize";
    for (std::size_t i = 0; i + 1 < wheel.size(); ++i)
        if (wheel[i].typeGift == TypeGift::COIN) {
            EXPECT_LE(never.Amount, wheel[i].Amount) << "segment " << i;
        }
}

TEST(SpinUI, TheWheelStopsWithTheDrawnSegmentUnderThePointerSpinAfterSpin) {
    SpinWorld w;
    for (int i = 0; i < 6; ++i) {
        w.SpinAndStop();
        const int id = w.spin().InfoOfGift[static_cast<std::size_t>(w.spin().itemNumber)].id;
        EXPECT_EQ(id, w.spin().itemNumber + 1);
        // For id 3 the wheel stops between 135 + 25 + 5 = 165 and 174 degrees. Taking off 45 × 3
        // leaves 30 to 39, and the limits below allow half a degree more on each side. Adding 720
        // keeps the argument of fmod positive, as fmod keeps the sign of its input.
        const float z = w.spin().spinningColumn->transform().localEulerAngles().z;
        // 45 × id + 25 + r with r from 5 to 14, read back in [0, 360).
        const float offset = std::fmod(z - 45.0f * static_cast<float>(id) + 720.0f, 360.0f);
        EXPECT_GE(offset, 29.5f) << "spin " << i;
        EXPECT_LE(offset, 39.5f) << "spin " << i;
    }
}

TEST(SpinUI, TwoFreeSpinsLeaveOneThenStartTheCountdown) {
    SpinWorld w(2);
    EXPECT_EQ(w.TextOf("SpinUI/btnVideo/adsText"), "FREE");
    EXPECT_EQ(w.TextOf("SpinUI/btnVideo/freeSpinText"), "(2)");
    ASSERT_TRUE(w.Tap("SpinUI/btnVideo"));
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 1);
    // The countdown must not start while a free spin is left; it starts with the last one.
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), 0);
    EXPECT_FALSE(w.Tap("SpinUI/btnVideo")) << "locked while the wheel turns";
    EXPECT_FALSE(engine::ui::IsInteractable(w.world, "SpinUI/btnExit"));
    w.world.Step(5.1);
    ASSERT_TRUE(w.Tap("SpinUI/btnVideo"));
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 0);
    EXPECT_EQ(Prefs::SAVETIMESPINUI(), 20);
    // After two frames slightly less than 20 seconds remain, which the label shows as 19.
    w.world.Frames(2);
    EXPECT_EQ(w.TextOf("SpinUI/timeDayli"), "Free spin: 00:19");
    EXPECT_EQ(w.TextOf("SpinUI/btnVideo/adsText"), "SPIN");
    EXPECT_TRUE(w.Visible("SpinUI/btnVideo/adsIcon"));
    EXPECT_EQ(w.Count("SPIN_FREE_"), 2);
}

TEST(SpinUI, ACoinPrizeIsPaidWhenTheWheelStopsNotWhenTheButtonIsPressed) {
    SpinWorld w;
    w.EverySegment({50, 0, "gift_coins", TypeGift::COIN});
    ASSERT_TRUE(w.Tap("SpinUI/btnVideo"));
    // 4.8 + 0.3 = 5.1 seconds: no coins just before the stop, 50 just after it.
    w.world.Step(4.8);
    EXPECT_EQ(Prefs::SAVEMONEY(), 0);
    w.world.Step(0.3);
    EXPECT_EQ(Prefs::SAVEMONEY(), 50);
    EXPECT_TRUE(w.Visible("SpinUI/fXSpin"));
    EXPECT_EQ(w.TextOf("SpinUI/fXSpin/txtGift"), "50");
    EXPECT_EQ(w.TextOf("SpinUI/textMoney"), "50");
    w.world.Step(5.1);
    EXPECT_FALSE(w.Visible("SpinUI/fXSpin"));
}

TEST(SpinUI, ASkinPrizeGivesOneOfTheLockedSkinsAtEvenChance) {
    SpinWorld w;
    auto& table = Gamemanager::ins->dataSkins;
    // Cuts the table to ids 0 to 4, so the prize can only come from 1 to 4.
    table.resize(5);
    w.EverySegment({0, 0, "gift_skin", TypeGift::SKIN});
    int won[5] = {};
    for (int i = 0; i < 60; ++i) {
        // Done again before each spin, because the last win made 2 or 4 owned. Skins 1 and 3 count
        // as owned, which leaves exactly two to draw from.
        for (int id = 1; id <= 4; ++id) Prefs::SETHAVESKIN(id, id == 1 || id == 3);
        w.SpinAndStop();
        const int skin = Prefs::SAVESKINCURRENT();
        ASSERT_TRUE(skin == 2 || skin == 4) << skin;
        EXPECT_TRUE(Prefs::GETHAVESKIN(skin));
        EXPECT_TRUE(table[static_cast<std::size_t>(skin)].skinUsing);
        EXPECT_FALSE(table[0].skinUsing);
        ++won[skin];
    }
    // Even chance gives about 30 of the 60 to each. Asking for more than 15 leaves room for luck
    // and still catches a draw that favours one skin.
    EXPECT_GT(won[2], 15);
    EXPECT_GT(won[4], 15);

    // All owned: the first skin after everyone's is given again.
    for (int id = 1; id <= 4; ++id) Prefs::SETHAVESKIN(id, true);
    w.SpinAndStop();
    EXPECT_EQ(Prefs::SAVESKINCURRENT(), 1);
}

TEST(SpinUI, ASkinPrizeWithNoSkinToGivePaysNothing) {
    SpinWorld w;
    // Only skin 0 remains, which everybody has.
    Gamemanager::ins->dataSkins.resize(1);
    w.EverySegment({0, 0, "gift_skin", TypeGift::SKIN});
    w.SpinAndStop();
    EXPECT_EQ(Prefs::SAVESKINCURRENT(), 0);
    // The wheel must be released even when there is nothing to pay, or it could not be spun again.
    EXPECT_FALSE(w.spin().isSpinning);
}

TEST(SpinUI, WithNoFreeSpinTheWheelTurnsForACompletedAdOnly) {
    struct Case {
        engine::services::RewardedEnd end;
        int spinRewardEvents;
    } cases[] = {{engine::services::RewardedEnd::Earned, 1}, {engine::services::RewardedEnd::Closed, 0}};
    for (auto c : cases) {
        auto config = ShellServices();
        // How the ad ends must be set before the world is built from the config, which is why
        // SpinWorld is not used here.
        config.ads.rewarded = c.end;
        RewardWorld w(config);
        Prefs::SetSAVEFREESPIN(0);
        w.StartAds();
        w.OpenHome();
        w.Tap("ShowSpinUI");
        SpinUI& spin = *SpinUI::instance.Get();
        for (auto& segment : spin.InfoOfGift) segment = {10, 0, "gift_coins", TypeGift::COIN};
        ASSERT_TRUE(w.Tap("SpinUI/btnVideo"));
        w.world.Step(2.5); // the ad
        // The wheel turns only after the ad was seen to its end. Closing it early gives no spin,
        // no event and no coins.
        EXPECT_EQ(spin.isSpinning, c.spinRewardEvents == 1);
        w.world.Step(5.1);
        EXPECT_EQ(w.Count("SPIN_REWARD_"), c.spinRewardEvents);
        EXPECT_EQ(Prefs::SAVEMONEY(), 10 * c.spinRewardEvents);
        EXPECT_EQ(Prefs::SAVEFREESPIN(), 0); // an ad spin neither uses nor grants one
        EXPECT_EQ(Prefs::SAVETIMESPINUI(), 0);
    }
}

TEST(SpinUI, TheFreeSpinCountdownResumesInTheNextSceneAndGrantsASpin) {
    SpinWorld w;
    ASSERT_TRUE(w.Tap("SpinUI/btnVideo"));
    w.world.Step(6);
    // The last free spin started 20 seconds, and 20 - 6 = 14 are left to be stored.
    EXPECT_EQ(w.TextOf("SpinUI/timeDayli"), "Free spin: 00:14");
    const int left = Prefs::SAVETIMESPINUI();
    EXPECT_EQ(left, 14);

    w.OpenHome(3);
    w.Tap("ShowSpinUI");
    EXPECT_EQ(w.TextOf("SpinUI/timeDayli"), "Free spin: 00:13");
    // Counted from the opening of this scene, the spin arrives between 12.5 and 13.5 seconds, so
    // the countdown went on from the stored 14 and did not start again at 20.
    w.world.Step(12.5);
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 0);
    w.world.Step(1.0);
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 1);
    EXPECT_FALSE(w.Visible("SpinUI/timeDayli"));
    EXPECT_EQ(w.TextOf("SpinUI/btnVideo/freeSpinText"), "(1)");
    EXPECT_FALSE(w.Visible("SpinUI/btnVideo/adsIcon"));
}

TEST(SpinUI, AWheelWithoutItsEightSegmentsRefusesToSpin) {
    SpinWorld w;
    w.spin().InfoOfGift.resize(3);
    w.Tap("SpinUI/btnVideo");
    EXPECT_FALSE(w.spin().isSpinning);
    // The refusal comes before the free spin is used up, so a broken wheel costs the player
    // nothing.
    EXPECT_EQ(Prefs::SAVEFREESPIN(), 1);
    EXPECT_TRUE(engine::Log::RecentContains("3 segments"));
}

} // namespace
} // namespace tenfold
