/*
 * Runs ad loads, shows, banners and failures through the mediation service and checks which events
 * its handlers receive, in what order and with what details. The fixture subscribes to each format
 * and event before it initialises the service, and keeps names and details in two parallel lists.
 * Tests choose outcomes through the config they hand to the fixture, advance the world and compare
 * the lists. Events reach handlers through a queue drained by a later frame, so a unit can be
 * ready before its loaded event has arrived.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services_fixture.h"

using namespace engine;
using namespace engine::services;

namespace {

const char* EventName(AdEvent e) {
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when an event is added.
    switch (e) {
    case AdEvent::Loaded:
        return "loaded";
    case AdEvent::LoadFailed:
        return "load failed";
    case AdEvent::Displayed:
        return "displayed";
    case AdEvent::DisplayFailed:
        return "display failed";
    case AdEvent::Clicked:
        return "clicked";
    case AdEvent::Hidden:
        return "hidden";
    case AdEvent::RevenuePaid:
        return "revenue";
    case AdEvent::RewardReceived:
        return "reward";
    case AdEvent::Expanded:
        return "expanded";
    case AdEvent::Collapsed:
        return "collapsed";
    }
    return "?";
}

// Records every event of every format as "format event".
struct AdsFixture : ServicesFixture {
    std::vector<std::string> events;
    std::vector<AdEventInfo> infos;
    // Refers to the service held by the base fixture, which is built before this member.
    AdMediation& ads = services.ads();

    explicit AdsFixture(ServicesConfig config = {}) : ServicesFixture(std::move(config)) {
        // Both bounds are fixed by hand: five formats, and events up to Collapsed. A new format,
        // or an event placed after Collapsed, would go unrecorded until they are changed.
        for (int f = 0; f < 5; ++f)
            for (int e = 0; e <= static_cast<int>(AdEvent::Collapsed); ++e)
                ads.Subscribe(
                    static_cast<AdFormat>(f), static_cast<AdEvent>(e), [this](const AdEventInfo& i) {
                        events.push_back(std::string(FormatName(i.format)) + " " + EventName(i.event));
                        infos.push_back(i);
                    });
        ads.Initialize();
        world.Frame(); // ready
    }
};

const std::string UNIT = "unit";

} // namespace

TEST(AdMediation, ALoadTakesItsSecondsOfUnscaledTimeAndArrivesThroughTheDispatchQueue) {
    AdsFixture f;
    f.world.clock.timeScale = 0; // a consent form may be up: loads go on
    f.ads.Load(AdFormat::Interstitial, UNIT);
    // At 0.49 seconds the load is still under way; the single frame that follows completes it.
    f.world.Step(0.49);
    EXPECT_FALSE(f.ads.IsReady(AdFormat::Interstitial, UNIT));
    f.world.Frame();
    EXPECT_TRUE(f.ads.IsReady(AdFormat::Interstitial, UNIT));
    EXPECT_TRUE(f.events.empty()) << "handlers run only when the next frame drains the queue";
    f.world.Frame();
    EXPECT_EQ(f.events, std::vector<std::string>{"interstitial loaded"});
    EXPECT_TRUE(Log::RecentContains("ads: load interstitial"));
    EXPECT_TRUE(Log::RecentContains("ads: loaded interstitial"));
}

TEST(AdMediation, FirstLoadsFailAsConfiguredThenFill) {
    ServicesConfig config;
    config.ads.loadFailures[static_cast<int>(AdFormat::Rewarded)] = 2;
    AdsFixture f(config);
    for (int i = 0; i < 3; ++i) {
        f.ads.Load(AdFormat::Rewarded, UNIT);
        // Long enough for one load and the delivery of its event, so the three rounds do not
        // overlap. The first two use up the configured failures and the third fills.
        f.world.Step(0.6);
    }
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"rewarded load failed", "rewarded load failed", "rewarded loaded"}));
    ASSERT_TRUE(f.infos[0].error);
}

TEST(AdMediation, NoFillAndNeverReadyMakeEveryLoadFail) {
    ServicesConfig noFill;
    // Denies fill to one format only. The interstitial requested alongside it still loads, so the
    // setting is kept per format.
    noFill.ads.fill[static_cast<int>(AdFormat::AppOpen)] = false;
    AdsFixture f(noFill);
    f.ads.Load(AdFormat::AppOpen, UNIT);
    f.ads.Load(AdFormat::Interstitial, UNIT);
    f.world.Step(0.6);
    EXPECT_EQ(f.events, (std::vector<std::string>{"appOpen load failed", "interstitial loaded"}));
    EXPECT_EQ(f.infos[0].error->code, 204);

    ServicesConfig neverReady;
    neverReady.ads.ready = false;
    AdsFixture g(neverReady);
    bool ready = false;
    g.ads.AddReadyListener([&] { ready = true; });
    g.ads.Load(AdFormat::Interstitial, UNIT);
    // After a full second the ready listener has not been called, and the load has failed rather
    // than stayed pending.
    g.world.Step(1.0);
    EXPECT_FALSE(ready);
    EXPECT_EQ(g.events, std::vector<std::string>{"interstitial load failed"});
}

TEST(AdMediation, ARewardedAdEndsAsConfigured) {
    // Each row pairs an outcome with the full list of events that follow Show. Earned and Closed
    // differ only in the reward, which arrives before the ad is hidden; both pay revenue.
    const struct {
        RewardedEnd end;
        std::vector<std::string> events;
    } cases[] = {
        {RewardedEnd::Earned,
         {"rewarded displayed", "rewarded revenue", "rewarded reward", "rewarded hidden"}},
        {RewardedEnd::Closed, {"rewarded displayed", "rewarded revenue", "rewarded hidden"}},
        {RewardedEnd::DisplayFailed, {"rewarded display failed"}},
    };
    for (auto& c : cases) {
        ServicesConfig config;
        config.ads.rewarded = c.end;
        AdsFixture f(config);
        f.ads.Load(AdFormat::Rewarded, UNIT);
        f.world.Step(0.6);
        // Drops the loaded event, so that the list holds only what Show leads to.
        f.events.clear();
        f.ads.Show(AdFormat::Rewarded, UNIT);
        // Show uses the ad up within the call, even when the display is going to fail.
        EXPECT_FALSE(f.ads.IsReady(AdFormat::Rewarded, UNIT)) << "an ad is shown once";
        // Just short of the two seconds: displayed and revenue have arrived, the reward and
        // closing events have not. A failed display never goes up, so its count is not checked
        // here.
        f.world.Step(1.9);
        if (c.end != RewardedEnd::DisplayFailed) {
            EXPECT_EQ(f.events.size(), 2u) << "up for two seconds";
        }
        // Brings the total to 2.1 seconds, past the closing time.
        f.world.Step(0.2);
        EXPECT_EQ(f.events, c.events);
    }
}

TEST(AdMediation, ShowingAnAdThatIsNotReadyFailsToDisplay) {
    AdsFixture f;
    f.ads.Show(AdFormat::Interstitial, UNIT);
    f.world.Frame();
    EXPECT_EQ(f.events, std::vector<std::string>{"interstitial display failed"});
    EXPECT_TRUE(Log::RecentContains("ads: display failed interstitial"));
}

TEST(AdMediation, ImpressionsCarryTheConfiguredNetworkAndRevenue) {
    ServicesConfig config;
    // A negative amount has to come through unchanged, neither clamped to zero nor dropped, both
    // in the record and in the log.
    config.ads.revenue = -0.5;
    config.ads.network = "Elsewhere";
    config.ads.appOpen = AppOpenEnd::Shown;
    AdsFixture f(config);
    f.ads.Load(AdFormat::AppOpen, UNIT);
    f.world.Step(0.6);
    f.ads.Show(AdFormat::AppOpen, UNIT, "start");
    f.world.Frame();
    // Asserted rather than expected, because the next line dereferences the impression and relies
    // on this being the revenue event.
    ASSERT_EQ(f.infos.back().event, AdEvent::RevenuePaid);
    const ImpressionRecord& r = *f.infos.back().impression;
    EXPECT_EQ(r.networkName, "Elsewhere");
    EXPECT_EQ(r.adUnitIdentifier, UNIT);
    EXPECT_EQ(r.format, "appOpen");
    EXPECT_EQ(r.placement, "start");
    EXPECT_EQ(r.revenue, -0.5);
    EXPECT_TRUE(Log::RecentContains("ads: revenue appOpen -0.5"));
}

TEST(AdMediation, BannersAndMrecsPayWhenShownLoaded) {
    AdsFixture f;
    f.ads.CreateBanner(UNIT, BannerPosition::BottomCenter);
    f.ads.SetBannerBackgroundColor(UNIT, Color(1, 0, 0, 1));
    f.ads.Load(AdFormat::Banner, UNIT);
    // Hidden while its load is still under way. The load goes on and reports its event, but no
    // revenue follows.
    f.ads.HideBanner(UNIT);
    f.world.Step(0.6);
    EXPECT_EQ(f.events, std::vector<std::string>{"banner loaded"}) << "a hidden banner earns nothing";
    // The ad that loaded while hidden pays now that it is seen, with no new load.
    f.ads.ShowBanner(UNIT);
    f.world.Frame();
    EXPECT_EQ(f.events.back(), "banner revenue");
    EXPECT_EQ(f.ads.Unit(AdFormat::Banner, UNIT).background, Color(1, 0, 0, 1));

    f.events.clear();
    f.ads.CreateMRec(UNIT, {30, 290}); // the same id as the banner: units are per format
    // No Load call is made for this unit: creating it starts the load. It is shown before the ad
    // arrives, so revenue follows the loaded event directly.
    f.ads.ShowMRec(UNIT);
    f.world.Step(0.6);
    EXPECT_EQ(f.events, (std::vector<std::string>{"mrec loaded", "mrec revenue"}));
    EXPECT_EQ(f.ads.Unit(AdFormat::Mrec, UNIT).point, Vector2(30, 290));
    // Creating and showing the other unit under the same id has left the banner as it was.
    EXPECT_TRUE(f.ads.Unit(AdFormat::Banner, UNIT).visible);
    f.ads.DestroyMRec(UNIT);
    EXPECT_FALSE(f.ads.Unit(AdFormat::Mrec, UNIT).exists);
}

TEST(AdMediation, APresenterDecidesWhenAFullScreenAdClosesAndItClosesOnce) {
    // Stores the closing callback instead of calling it, which leaves the test to decide when the
    // ad ends.
    struct Overlay : AdPresenter {
        std::function<void(bool)> closed;
        void Present(AdFormat, const std::string&, std::function<void(bool)> fn) override {
            closed = std::move(fn);
        }
    };
    AdsFixture f;
    auto overlay = std::make_shared<Overlay>();
    f.ads.SetPresenter(overlay);
    f.ads.Load(AdFormat::Rewarded, UNIT);
    f.world.Step(0.6);
    f.events.clear();
    f.ads.Show(AdFormat::Rewarded, UNIT);
    // Far past the two seconds after which a rewarded ad closes when no presenter is set.
    f.world.Step(10);
    EXPECT_EQ(f.ads.showing(), 1) << "the player has not closed it";
    // false closes the ad without a reward. The second call says true but comes too late: it must
    // add neither a reward nor another hidden event.
    overlay->closed(false);
    overlay->closed(true);
    f.world.Frame();
    EXPECT_EQ(f.events,
              (std::vector<std::string>{"rewarded displayed", "rewarded revenue", "rewarded hidden"}));
    EXPECT_EQ(f.ads.showing(), 0);
}

TEST(AdMediation, AHandlerUnsubscribedDuringAnEventIsNotCalled) {
    ServicesFixture f;
    AdMediation& ads = f.services.ads();
    int second = 0, secondId = 0;
    // Captures secondId by reference because the second handler has no id yet. By the time the
    // event is delivered, the variable holds the real one.
    ads.Subscribe(AdFormat::Interstitial, AdEvent::DisplayFailed,
                  [&](const AdEventInfo&) { ads.Unsubscribe(secondId); });
    secondId =
        ads.Subscribe(AdFormat::Interstitial, AdEvent::DisplayFailed, [&](const AdEventInfo&) { ++second; });
    ads.Show(AdFormat::Interstitial, UNIT);
    f.world.Frame();
    // The first handler removes the second while the same event is being delivered, so delivery
    // has to honour a removal made partway through.
    EXPECT_EQ(second, 0);
}

TEST(AdMediation, WithoutANetworkEveryLoadFailsAndTheConfiguredFailuresWaitForOne) {
    ServicesConfig config;
    config.network = false;
    config.ads.loadFailures[static_cast<int>(AdFormat::Interstitial)] = 1;
    AdsFixture f(config);
    f.ads.Load(AdFormat::Interstitial, UNIT);
    f.ads.Load(AdFormat::Rewarded, UNIT);
    f.ads.CreateMRec(UNIT, {});
    f.world.Step(0.6);
    EXPECT_EQ(f.events, (std::vector<std::string>{"interstitial load failed", "rewarded load failed",
                                                  "mrec load failed"}));
    for (const AdEventInfo& i : f.infos) {
        ASSERT_TRUE(i.error);
        // Each format fails with the same code here, and it differs from the 204 of a load that
        // had a network but no fill.
        EXPECT_EQ(i.error->code, -1009);
    }
    EXPECT_TRUE(Log::RecentContains("ads: load failed interstitial"));

    f.events.clear();
    f.services.device().SetNetworkReachable(true);
    // The one configured failure was not spent on the load made offline. It takes the first of
    // these two, and the second fills.
    for (int i = 0; i < 2; ++i) {
        f.ads.Load(AdFormat::Interstitial, UNIT);
        f.world.Step(0.6);
    }
    EXPECT_EQ(f.events, (std::vector<std::string>{"interstitial load failed", "interstitial loaded"}));
}
