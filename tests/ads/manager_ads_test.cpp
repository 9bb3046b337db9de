/*
 * Drives the ad manager against simulated ad services in a stepped world, and checks when ads
 * load, show, report revenue and run their callbacks. A test builds an AdsWorld, filling in
 * ServicesConfig beforehand when it needs missing fill or failed loads, because the config goes in
 * through the constructor. It then starts the manager, triggers shows and moves time on with Step
 * so that loads, closes and timers can happen. Results are read from the manager's own fields, the
 * mediation's load counts and the recorded analytics and log.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"

using namespace tenfold;
using namespace engine::services;
using engine::Log;

TEST(ManagerAds, StartUpLoadsEveryFormatAndHidesTheBanner) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    EXPECT_EQ(ManagerAds::ins.Get(), &ads);
    EXPECT_TRUE(Log::RecentContains("CMP: START :isCMPConsent: True"));
    EXPECT_FALSE(Log::RecentContains("consent: reset")) << "off iOS and Android consent is taken as granted";
    EXPECT_TRUE(w.mediation().hasUserConsent());
    EXPECT_TRUE(Log::RecentContains("Create MREC ADS"));
    EXPECT_TRUE(Log::RecentContains("MREC Loaded Event"));
    EXPECT_TRUE(ads.IsRewardedAdReady());
    EXPECT_TRUE(ads.IsOpenAdReady());
    EXPECT_TRUE(w.mediation().IsReady(AdFormat::Interstitial, ads.interstitialAdUnitId));
    auto banner = w.mediation().Unit(AdFormat::Banner, ads.bannerAdUnitId);
    EXPECT_TRUE(banner.loaded);
    EXPECT_FALSE(banner.visible);
    EXPECT_EQ(banner.background, ads.colorBanner);
    EXPECT_TRUE(w.services.secondAdNetwork().pauseAppOnBackground());
    EXPECT_TRUE(w.services.secondAdNetwork().eventsOnMainThread());
    EXPECT_TRUE(w.services.secondAdNetwork().initialized());
    EXPECT_TRUE(w.services.inGameAdvertising().initialized());
}

TEST(ManagerAds, ASecondCopyRemovesItselfAndStartsNothing) {
    AdsWorld w;
    ManagerAds& first = w.StartUp();
    auto* copy = w.world.CreateObject("ManagerAds (2)");
    copy->AddComponent<ManagerAds>();
    // The step lets the second copy remove itself, so the copy pointer must not be used past this
    // line.
    w.world.Step(1.0);
    EXPECT_EQ(ManagerAds::ins.Get(), &first);
    EXPECT_EQ(w.world.Find("ManagerAds (2)"), nullptr);
    EXPECT_FALSE(Log::RecentContains("already initialised"));
    // It kept itself across loads.
    EXPECT_EQ(first.gameObject().scene(), &w.world.scenes.keptScene());
}

TEST(ManagerAds, InterstitialsComeAtMostOncePerInterval) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    int callbacks = 0;
    ads.ShowInterstitial([&] { ++callbacks; });
    EXPECT_FALSE(ads.canShowInter);
    EXPECT_EQ(w.analytics().Count("SHOW_INTER"), 1);
    w.world.Step(10);
    EXPECT_EQ(callbacks, 1) << "the closed callback ran when the ad was hidden";
    ads.ShowInterstitial([&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2) << "a closed gate falls through to the callback";
    EXPECT_EQ(w.analytics().Count("SHOW_INTER"), 1);
    // 10 + 19.9 puts the clock 29.9 s after the show, just short of the 30 s interval; the further
    // 0.2 s makes it 30.1 and opens the gate.
    w.world.Step(19.9);
    EXPECT_FALSE(ads.canShowInter);
    w.world.Step(0.2);
    EXPECT_TRUE(ads.canShowInter) << "30 s after the show";
}

TEST(ManagerAds, TheIntervalStandsStillWithGameTime) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    ads.ShowInterstitial();
    // With a time scale of 0 the 40 s step adds nothing to game time, so the whole interval is
    // still to run when the scale returns to 1.
    w.world.clock.timeScale = 0;
    w.world.Step(40);
    EXPECT_FALSE(ads.canShowInter);
    w.world.clock.timeScale = 1;
    w.world.Step(30.1);
    EXPECT_TRUE(ads.canShowInter);
}

TEST(ManagerAds, AnInterstitialThatIsNotReadyRunsTheCallbackAndLeavesTheGateOpen) {
    ServicesConfig config;
    config.ads.fill[static_cast<int>(AdFormat::Interstitial)] = false;
    AdsWorld w(config);
    ManagerAds& ads = w.StartUp();
    // Counted after StartUp, so the loads + 1 below is the request made by the failed show itself.
    // The gate stays open because no ad was shown.
    const int loads = w.mediation().loadRequests(AdFormat::Interstitial);
    bool called = false;
    ads.ShowInterstitial([&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(ads.canShowInter);
    EXPECT_EQ(w.mediation().loadRequests(AdFormat::Interstitial), loads + 1);
    EXPECT_EQ(w.analytics().Count("SHOW_INTER"), 0);
}

TEST(ManagerAds, LoadFailuresAreRetriedAfterGrowingWaits) {
    ServicesConfig config;
    config.ads.loadFailures[static_cast<int>(AdFormat::Interstitial)] = 7;
    config.ads.loadSeconds = 0.5;
    AdsWorld w(config);
    std::vector<double> failedAt, loadAt;
    // Subscribed before Create, since the manager asks for its first load on starting and that
    // failure has to be timed too.
    w.mediation().Subscribe(AdFormat::Interstitial, AdEvent::LoadFailed,
                            [&](const AdEventInfo&) { failedAt.push_back(w.world.clock.unscaledTime()); });
    ManagerAds& ads = w.Create();
    int seen = 0;
    while (w.world.clock.unscaledTime() < 260) {
        w.world.Frame();
        if (int n = w.mediation().loadRequests(AdFormat::Interstitial); n > seen) {
            seen = n;
            loadAt.push_back(w.world.clock.unscaledTime());
        }
    }
    ASSERT_EQ(failedAt.size(), 7u);
    ASSERT_EQ(loadAt.size(), 8u);
    // The wait after failure n is 2 to the power n, capped at the sixth power: failure 3 waits 8
    // s, failures 6 and 7 both wait 64 s. The waits add up to 190 s and eight loads of 0.5 s add 4
    // s, which fits in the 260 s loop.
    const double waits[] = {2, 4, 8, 16, 32, 64, 64};
    for (int i = 0; i < 7; ++i)
        EXPECT_NEAR(loadAt[i + 1] - failedAt[i], waits[i], 0.02) << "after failure " << i + 1;
    EXPECT_EQ(ads.retryAttemptInterstitialAd, 0) << "the eighth load filled";
}

TEST(ManagerAds, MrecFailuresAreRetriedThreeTimesALaunch) {
    ServicesConfig config;
    config.ads.fill[static_cast<int>(AdFormat::Mrec)] = false;
    AdsWorld w(config);
    ManagerAds& ads = w.StartUp();
    w.world.Step(10);
    // Four requests are the first load and three retries. The counter stops at 4 as well, so a
    // unit without fill is given up, unlike the interstitial above.
    EXPECT_EQ(w.mediation().loadRequests(AdFormat::Mrec), 4);
    EXPECT_EQ(ads.countLoadMrecAd, 4);
    ads.ShowMRecAds();
    w.world.Step(1);
    EXPECT_EQ(w.analytics().Count("ad_impression"), 0) << "nothing to show";
    EXPECT_TRUE(Log::RecentContains("SHOW MREC ADS"));
}

TEST(ManagerAds, TheMrecSitsCentredAboveTheBottomAndSurvivesADensityOfZero) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    EXPECT_EQ(w.mediation().Unit(AdFormat::Mrec, ads.mrecAdUnitId).point, engine::Vector2(30, 290));
    w.services.device().SetScreen(1080, 1920, 0);
    ads.LoadMRecAds();
    // A density of 0 is treated as 1 instead of being divided by. 390 is then half of 1080 less
    // the standard MREC width of 300, and 1570 leaves 350 to the bottom of a 1920 screen.
    EXPECT_EQ(w.mediation().Unit(AdFormat::Mrec, ads.mrecAdUnitId).point, engine::Vector2(390, 1570));
    EXPECT_TRUE(Log::RecentContains("not positive"));
}

TEST(ManagerAds, TheRewardedCallbackRunsOnlyWhenTheRewardIsEarned) {
    // An ad that is closed early or fails to display still counts as a show in analytics but must
    // leave the callback unrun; without fill there is neither a show event nor a callback. All
    // four cases have to request another load.
    const struct {
        RewardedEnd end;
        bool fill;
        int calls;
    } cases[] = {{RewardedEnd::Earned, true, 1},
                 {RewardedEnd::Closed, true, 0},
                 {RewardedEnd::DisplayFailed, true, 0},
                 {RewardedEnd::Earned, false, 0}};
    for (auto& c : cases) {
        ServicesConfig config;
        config.ads.rewarded = c.end;
        config.ads.fill[static_cast<int>(AdFormat::Rewarded)] = c.fill;
        AdsWorld w(config);
        ManagerAds& ads = w.StartUp();
        const int loads = w.mediation().loadRequests(AdFormat::Rewarded);
        std::vector<bool> calls;
        ads.ShowRewarded([&](bool earned) { calls.push_back(earned); });
        w.world.Step(5);
        EXPECT_EQ(calls.size(), static_cast<std::size_t>(c.calls));
        for (bool earned : calls) EXPECT_TRUE(earned);
        if (c.calls) {
            EXPECT_FALSE(ads.OnCompleteRewardMethod) << "one-shot";
        }
        EXPECT_EQ(w.analytics().Count("SHOW_REWARDED"), c.fill ? 1 : 0);
        EXPECT_GT(w.mediation().loadRequests(AdFormat::Rewarded), loads) << "the unit is loaded again";
    }
}

TEST(ManagerAds, ComingBackFromTheBackgroundShowsAnAppOpenAdOrLoadsOne) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    w.services.device().Pause();
    EXPECT_FALSE(Log::RecentContains("ads: show appOpen")) << "nothing on the way out";
    w.services.device().Resume();
    EXPECT_TRUE(Log::RecentContains("ads: show appOpen"));
    EXPECT_FALSE(ads.IsOpenAdReady());

    Log::ClearRecent();
    const int loads = w.mediation().loadRequests(AdFormat::AppOpen);
    // The first return used up the ready ad and no time has been stepped since, so this second
    // return finds nothing to show and asks for a load instead.
    w.services.device().Pause();
    w.services.device().Resume();
    EXPECT_FALSE(Log::RecentContains("ads: show appOpen"));
    EXPECT_EQ(w.mediation().loadRequests(AdFormat::AppOpen), loads + 1);
}

TEST(ManagerAds, TheAppOpenCallbackRunsOnceWhetherTheAdClosesOrFailsToDisplay) {
    for (AppOpenEnd end : {AppOpenEnd::Shown, AppOpenEnd::DisplayFailed}) {
        ServicesConfig config;
        config.ads.appOpen = end;
        AdsWorld w(config);
        ManagerAds& ads = w.StartUp();
        int calls = 0;
        // The hook must be empty after it has run, so that it cannot fire for the next ad. A
        // failed display has to release it just as a close does, or whatever waits on it would
        // hang.
        ads.onShowOpenAds = [&] { ++calls; };
        ads.ShowOpenAd();
        w.world.Step(30);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ads.onShowOpenAds);
        EXPECT_TRUE(ads.IsOpenAdReady()) << "the next one was loaded";
    }
}

TEST(ManagerAds, AnAppOpenAdThatNeverClosesReleasesTheCallbackAfterTheWatchdog) {
    // Keeps the close callback without calling it, so the ad stays open as far as the manager
    // knows, until the test delivers the close late.
    struct Stuck : AdPresenter {
        std::function<void(bool)> closed;
        void Present(AdFormat, const std::string&, std::function<void(bool)> fn) override {
            closed = std::move(fn);
        }
    };
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    auto stuck = std::make_shared<Stuck>();
    w.mediation().SetPresenter(stuck);
    int calls = 0;
    ads.onShowOpenAds = [&] { ++calls; };
    ads.ShowOpenAd();
    w.world.clock.timeScale = 0; // real seconds count, not game time
    w.world.Step(ads.openAdWatchdogSeconds - 0.1);
    EXPECT_EQ(calls, 0);
    w.world.Step(0.2);
    EXPECT_EQ(calls, 1);
    stuck->closed(true);
    w.world.Step(1);
    EXPECT_EQ(calls, 1) << "a late close does not run it again";
}

TEST(ManagerAds, RevenueIsReportedUnlessNegativeOrNotANumber) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    w.analytics().ClearEvents();
    auto impression = [](double revenue) {
        return ImpressionRecord{"Net", "unit-1", "interstitial", "", revenue};
    };
    // Five reports give one event: zero revenue goes through, while the negative, NaN, infinite
    // and absent values are dropped.
    ads.SendAdRevenue("unit-1", impression(0));
    ads.SendAdRevenue("unit-1", impression(-0.01));
    ads.SendAdRevenue("unit-1", impression(std::nan("")));
    ads.SendAdRevenue("unit-1", impression(INFINITY));
    ads.SendAdRevenue("unit-1", std::nullopt);
    ASSERT_EQ(w.analytics().events().size(), 1u);
    EXPECT_EQ(Analytics::JsonLine(w.analytics().events()[0]),
              R"({"t": 1.000, "event": "ad_impression", "params": [["ad_platform", "SimMediation"], )"
              R"(["ad_source", "Net"], ["ad_unit_name", "unit-1"], ["ad_format", "interstitial"], )"
              R"(["currency", "USD"], ["value", 0.0]]})");
}

TEST(ManagerAds, EveryPaidImpressionReachesAnalytics) {
    AdsWorld w;
    ManagerAds& ads = w.StartUp();
    w.analytics().ClearEvents();
    ads.ShowBanner();
    ads.ShowMRecAds();
    ads.ShowInterstitial();
    w.world.Step(3);
    ads.ShowRewarded([](bool) {});
    ads.ShowOpenAd();
    w.world.Step(3);
    // One impression for each format shown above: banner, MREC, interstitial, rewarded and app
    // open. ClearEvents dropped what start-up recorded, so it cannot add to the count.
    EXPECT_EQ(w.analytics().Count("ad_impression"), 5);
}
