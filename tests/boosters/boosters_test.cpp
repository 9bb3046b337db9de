/*
 * Opens minigame levels in a test world and checks how the booster cards and the in-level booster
 * bar spend free boosters or ask for an ad. A test usually stores its counts first, opens a level,
 * taps a button by its path, and then reads back texts, visibility, the boosters a listener heard
 * and the logged events. Card buttons are tapped before Play() and bar buttons after it. Both draw
 * on the one free-booster count kept in Prefs, so a tap on one button must also change what the
 * others show.
 */
#include <gtest/gtest.h>

#include "booster_fixture.h"
#include "boosters/booster_switch.h"
#include "boosters/free_boosters.h"
#include "boosters/pop_up_booster.h"
#include "shell/gamemanager.h"
#include "shell/ui_manager.h"

namespace tenfold {
namespace {

TEST(Boosters, EachMinigameOffersItsPairInOrderOnCardsAndBar) {
    const char* expected[10][2] = {
        {"Slow Down", "Extra Time"}, {"Lick", "Extra Time"},
        {"Freeze", "Power Up"},      {"Show Path", "Double Step"},
        {"Revive", "Speed Up"},      {"Shield", "Speed Up"},
        {"Show", "Speed Up"},        {"Flash", "Speed Up"},
        {"Double Up", "Black Hole"}, {"Obscure Soldier", "Paper Master"},
    };
    // Level indices start at 1 and table rows at 0, so level 4 reads expected[3], "Show Path" and
    // "Double Step", the same pair that later tests tap as SHOWPATH and DOUBLESTEP.
    for (int index = 1; index <= 10; ++index) {
        BoosterWorld w;
        w.OpenLevel(index);
        auto* offer = w.world.FindObjectOfType<PopUpBooster>();
        ASSERT_NE(offer, nullptr);
        // Asserted rather than expected, because the loop below indexes both entries.
        ASSERT_EQ(offer->boosterList.size(), 2u);
        for (int i = 0; i < 2; ++i) {
            Booster* card = offer->boosterList[static_cast<std::size_t>(i)].Get();
            EXPECT_EQ(card->nameText->text(), expected[index - 1][i]) << "scene " << index;
            // Ties the card to the bar: a booster offered on a card must also be one the bar holds
            // for that level.
            EXPECT_TRUE(offer->boosterUI->boosterList.contains(card->thisBooster));
        }
    }
}

TEST(Boosters, TheOfferPopsInEachTimeTheHomeScreenShowsIt) {
    BoosterWorld w;
    w.OpenLevel(1);
    auto* offer = w.world.FindObjectOfType<PopUpBooster>();
    ASSERT_NE(offer, nullptr);
    UIManager* ui = UIManager::ins.Get();
    ASSERT_TRUE(ui);
    // Leaves the home screen first, so that the next call shows it anew and starts the pop.
    ui->ShowUI(MenuUI::None);
    ui->ShowUI(MenuUI::HomeUI);
    engine::Transform& card = offer->transform();
    // Read before any step, so 0.8 is the scale that showing the screen sets at once. The card
    // must be growing 0.2 s later and settled at 1 after 0.45 s in total.
    EXPECT_NEAR(card.localScale().x, 0.8f, 1e-4f);
    w.world.Step(0.2f);
    EXPECT_GT(card.localScale().x, 0.8f);
    w.world.Step(0.25f);
    EXPECT_NEAR(card.localScale().x, 1.0f, 1e-4f);
}

TEST(Boosters, OneFreeBoosterIsSpentSilentlyAndLeavesBothCardsAskingForAnAd) {
    BoosterWorld w;
    Prefs::SetSAVEFREEBOOSTER(1);
    BoosterListener* heard = w.OpenLevel(1);
    EXPECT_EQ(w.TextOf("SLOWDOWN/adsButton/buttonText"), "FREE");
    EXPECT_EQ(w.TextOf("SLOWDOWN/adsButton/freeBoosterText"), "(1)");

    ASSERT_TRUE(w.Tap("SLOWDOWN/adsButton"));
    // StartAds() is not called in this test, so the booster can only have come through the free
    // path.
    EXPECT_EQ(heard->heard, std::vector{BoosterName::SLOWDOWN});
    EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), 0);
    EXPECT_TRUE(w.Visible("SLOWDOWN/equippedObject"));
    EXPECT_FALSE(w.Visible("SLOWDOWN/adsButton"));
    // Only SLOWDOWN was tapped, but the count is shared: going from 1 to 0 must turn the untouched
    // EXTRATIME card to "CLAIM" as well.
    for (const char* card : {"SLOWDOWN", "EXTRATIME"}) {
        EXPECT_EQ(w.TextOf(std::string(card) + "/adsButton/buttonText"), "CLAIM") << card;
        EXPECT_FALSE(w.Visible(std::string(card) + "/adsButton/freeBoosterText")) << card;
    }
    EXPECT_TRUE(w.Visible("EXTRATIME/adsButton/adsImage"));
    // Searches for the common prefix, so an ad reward event for any booster, level or day would
    // fail the test.
    for (auto& event : w.Events()) EXPECT_EQ(event.find("AD_REWARD_BOOSTER_"), std::string::npos);
}

TEST(Boosters, TheStoreIsReadAtEveryClickSoAFreeBoosterIsNeverSpentTwice) {
    BoosterWorld w;
    Prefs::SetSAVEFREEBOOSTER(1);
    BoosterListener* heard = w.OpenLevel(1);
    // Both cards last read 1; the first spends it, the second must not spend it again.
    ASSERT_TRUE(w.Tap("SLOWDOWN/adsButton"));
    auto* offer = w.world.FindObjectOfType<PopUpBooster>();
    offer->boosterList[1]->numberFreeBooster = 1; // as if its refresh had been missed
    offer->boosterList[1]->OnAdsButtonClick();
    // A handler that trusted its cached 1 would have announced a second booster; reading the store
    // shows 0 and leaves it there.
    EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), 0);
    EXPECT_EQ(heard->heard.size(), 1u); // the second asked for an ad instead (none here)

    // A tampered negative count stays where it is and offers the ad.
    Prefs::SetSAVEFREEBOOSTER(-3);
    // A check for "not zero" would take -3 as a free booster, so the handler has to require a
    // positive count.
    offer->boosterList[1]->OnAdsButtonClick();
    EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), -3);
    EXPECT_EQ(heard->heard.size(), 1u);
}

TEST(Boosters, FreeBoostersGrantedWhileTheCardsWereHiddenShowWhenTheyReturn) {
    BoosterWorld w;
    w.OpenLevel(1);
    EXPECT_EQ(w.TextOf("SLOWDOWN/adsButton/buttonText"), "CLAIM");
    auto* home = w.shell.homeUI;
    home->Show(false);
    // The count changes while the screen is hidden. The texts are read right after Show(true) with
    // no frame in between, so showing the screen must bring them up to date by itself.
    Prefs::SetSAVEFREEBOOSTER(3); // the daily reward's day 5
    home->Show(true);
    EXPECT_EQ(w.TextOf("SLOWDOWN/adsButton/buttonText"), "FREE");
    EXPECT_EQ(w.TextOf("EXTRATIME/adsButton/freeBoosterText"), "(3)");
}

TEST(Boosters, AFreeBarButtonCountsDownAndTheBoosterStaysOnForTheLevelOnly) {
    BoosterWorld w;
    Prefs::SetSAVEFREEBOOSTER(2);
    BoosterListener* heard = w.OpenLevel(1);
    w.Play();
    EXPECT_EQ(w.TextOf("BoosterUI/main/SLOWDOWN/freeBoosterText"), "(2)");
    ASSERT_TRUE(w.Tap("BoosterUI/main/EXTRATIME"));
    EXPECT_EQ(heard->heard, std::vector{BoosterName::EXTRATIME});
    EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), 1);
    EXPECT_FALSE(w.Visible("BoosterUI/main/EXTRATIME"));
    // The button that was not tapped follows the shared count from 2 to 1.
    EXPECT_EQ(w.TextOf("BoosterUI/main/SLOWDOWN/freeBoosterText"), "(1)");

    // Nothing is stored: the next level offers the booster again.
    BoosterListener* next = w.OpenLevel(1);
    w.Play();
    EXPECT_TRUE(w.Visible("BoosterUI/main/EXTRATIME"));
    ASSERT_TRUE(w.Tap("BoosterUI/main/EXTRATIME"));
    EXPECT_EQ(next->heard, std::vector{BoosterName::EXTRATIME});
    // Only the free count carries over between levels: one was left from the first, and this tap
    // takes it to 0.
    EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), 0);
}

TEST(Boosters, ACardSwitchedOnBeforePlayHidesItsBarButton) {
    BoosterWorld w;
    Prefs::SetSAVEFREEBOOSTER(1);
    w.OpenLevel(4);
    ASSERT_TRUE(w.Tap("SHOWPATH/adsButton"));
    w.Play();
    EXPECT_FALSE(w.Visible("BoosterUI/main/SHOWPATH"));
    // The other button stays although the free count is now 0, so the bar hides a button for a
    // booster that is on, not for lack of free ones.
    EXPECT_TRUE(w.Visible("BoosterUI/main/DOUBLESTEP"));
}

TEST(Boosters, ALateAdRewardForABoosterAlreadyOnPaysNothing) {
    BoosterWorld w;
    w.StartAds();
    BoosterListener* heard = w.OpenLevel(1);
    // The card's ad is under way when a free booster arrives and the bar spends it.
    ASSERT_TRUE(w.Tap("SLOWDOWN/adsButton"));
    Prefs::SetSAVEFREEBOOSTER(1);
    auto& boosters = BoosterSwitch::In(w.world);
    ASSERT_TRUE(boosters.SwitchOn(BoosterName::SLOWDOWN));
    w.world.Step(3); // the ad ends with its reward
    // Two routes lead to SLOWDOWN here, the direct SwitchOn and the ad reward, yet the listener
    // may hear it only once.
    EXPECT_EQ(heard->heard, std::vector{BoosterName::SLOWDOWN});
    for (auto& event : w.Events()) EXPECT_EQ(event.find("AD_REWARD_BOOSTER_"), std::string::npos);
    // SwitchOn returns false for a booster that is already on, which lets a caller tell that
    // nothing changed.
    EXPECT_FALSE(boosters.SwitchOn(BoosterName::SLOWDOWN));
}

TEST(Boosters, AnAdPaidBoosterLogsItsEventWithTheDayAndTheOddLevelName) {
    // The expected names are written out whole because the day is not padded evenly: 12 ends as
    // 012, 9 as 09 and 8 as 008. Changing the padding changes the logged event names.
    struct Case {
        int buildIndex, day;
        bool fromCard;
        const char* tap;
        const char* event;
    } cases[] = {
        {5, 12, true, "REVIVE/adsButton", "AD_REWARD_BOOSTER_REVIVE_BIG_SURVIVAL_012"},
        {4, 9, true, "SHOWPATH/adsButton", "AD_REWARD_BOOSTER_SHOWPATH_BIG_GLASS_09"},
        {4, 8, false, "BoosterUI/main/DOUBLESTEP", "AD_REWARD_BOOSTER_DOUBLESTEP_SMALL_GLASS_008"},
    };
    for (auto& c : cases) {
        BoosterWorld w;
        w.StartAds();
        Prefs::SetSAVELEVEL(c.buildIndex);
        Prefs::SetSAVELEVELSHOW(c.day);
        BoosterListener* heard = w.OpenLevel(c.buildIndex);
        // The bar's buttons are used during play, the cards' before it.
        if (!c.fromCard) w.Play();
        ASSERT_TRUE(w.Tap(c.tap)) << c.event;
        EXPECT_TRUE(heard->heard.empty()) << "on before the ad ended: " << c.event;
        w.world.Step(3);
        EXPECT_EQ(w.Count(c.event), 1) << c.event;
        EXPECT_EQ(heard->heard.size(), 1u) << c.event;
    }
}

TEST(Boosters, AnAdThatIsNotCompletedChangesNothing) {
    auto config = ShellServices();
    config.ads.rewarded = engine::services::RewardedEnd::Closed;
    BoosterWorld w;
    // The Closed ending is configured before the ads start, so the ad shown below ends without a
    // reward.
    w.services.Configure(config);
    w.StartAds();
    BoosterListener* heard = w.OpenLevel(1);
    ASSERT_TRUE(w.Tap("SLOWDOWN/adsButton"));
    w.world.Step(3);
    EXPECT_TRUE(heard->heard.empty());
    // The button has to remain, so that the player can ask for the ad again.
    EXPECT_TRUE(w.Visible("SLOWDOWN/adsButton"));
}

TEST(Boosters, TheBarGoesOnceTheLevelIsDecidedAndItsButtonsBuyNothing) {
    BoosterWorld w;
    Prefs::SetSAVEFREEBOOSTER(1);
    BoosterListener* heard = w.OpenLevel(1);
    w.Play();
    // Fetched while the bar is still showing, so the handler can be called directly once the bar
    // is hidden.
    auto* button = w.world.FindObjectOfType<BoosterButton>();
    ASSERT_TRUE(w.Visible("BoosterUI/main"));
    Gamemanager::ins->gameOver = true;
    w.world.Frame();
    EXPECT_FALSE(w.Visible("BoosterUI/main"));
    // Calls the handler itself to show that hiding the bar is not the only guard: with one free
    // booster in store, it must still refuse after the game is over.
    button->OnButtonClick();
    EXPECT_TRUE(heard->heard.empty());
    EXPECT_EQ(Prefs::SAVEFREEBOOSTER(), 1);
}

TEST(Boosters, TheBoosterTopicAcceptsOnlyABoosterName) {
    EXPECT_EQ(BoosterFromPayload(std::any(BoosterName::FREEZE)), BoosterName::FREEZE);
    // std::any matches the exact type, so a plain int is refused whatever its value.
    EXPECT_EQ(BoosterFromPayload(std::any(9)), std::nullopt);
    // The type is right here but the value is not accepted, so a successful cast alone is not
    // enough.
    EXPECT_EQ(BoosterFromPayload(std::any(static_cast<BoosterName>(16))), std::nullopt);
    EXPECT_EQ(BoosterFromPayload(std::any()), std::nullopt);
}

} // namespace
} // namespace tenfold
