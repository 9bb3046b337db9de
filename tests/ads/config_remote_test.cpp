/*
 * Runs ConfigRemote against a simulated server and checks what reaches the ad manager's
 * `timeShowAds`. Server builds the scripted answer, RemoteWorld starts the ads and adds the
 * component, and each test then steps the world past the two-second wait and the reply. Timing,
 * log lines, fallback values and the effect on interstitial spacing are covered in turn.
 */
#include <gtest/gtest.h>

#include <limits>

#include "ads/config_remote.h"
#include "ads_fixture.h"

using namespace tenfold;
using namespace engine::services;
using engine::Log;

namespace {
struct RemoteWorld : AdsWorld {
    ConfigRemote* remote = nullptr;
    explicit RemoteWorld(ServicesConfig config) : AdsWorld(config) {
        // The ad manager is started first, which takes one second; the component's own wait begins
        // only after that, so step times in the tests count from its creation.
        StartUp();
        remote = ads->gameObject().AddComponent<ConfigRemote>();
    }
};

ServicesConfig Server(FetchOutcome outcome, std::optional<RemoteValue> timeShowAds = std::nullopt) {
    ServicesConfig config;
    // A fixed local time makes the dates in the expected log lines predictable, such as the
    // throttle end one hour later at 11:00.
    config.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
    config.remoteConfig.outcome = outcome;
    config.remoteConfig.values.clear();
    // Without a value the key is absent from the answer, which is a different case from sending 0.
    if (timeShowAds) config.remoteConfig.values["Time_Show_Ads"] = *timeShowAds;
    return config;
}
} // namespace

TEST(ConfigRemote, EveryOutcomeLogsItsLines) {
    const struct {
        FetchOutcome outcome;
        std::vector<const char*> lines;
    } cases[] = {
        {FetchOutcome::Success,
         {"Fetch completed successfully!",
          "Remote data loaded and ready (last fetch time 2026-12-05 10:00)."}},
        {FetchOutcome::Throttled,
         {"E Fetch throttled until 2026-12-05 11:00", "Fetch completed successfully!"}},
        {FetchOutcome::Failed, {"E Fetch failed for unknown reason", "Fetch completed successfully!"}},
        {FetchOutcome::Pending, {"I Latest Fetch call still pending.", "Fetch completed successfully!"}},
        {FetchOutcome::Canceled, {"E Fetch failed for unknown reason", "E Fetch canceled."}},
        {FetchOutcome::Faulted, {"E Fetch failed for unknown reason", "E Fetch encountered an error."}},
    };
    for (auto& c : cases) {
        RemoteWorld w(Server(c.outcome, std::int64_t{45}));
        w.world.Step(2.5);
        EXPECT_TRUE(Log::RecentContains("Fetching data..."));
        for (const char* line : c.lines) EXPECT_TRUE(Log::RecentContains(line)) << line;
        // The server holds 45 in every case, yet only a successful fetch may apply it; the others
        // keep the default of 30.
        EXPECT_EQ(w.ads->timeShowAds, c.outcome == FetchOutcome::Success ? 45 : 30);
        EXPECT_EQ(w.services.remoteConfig().fetchCount(), 1);
        w.world.Step(60);
        EXPECT_EQ(w.services.remoteConfig().fetchCount(), 1) << "once a launch";
    }
}

TEST(ConfigRemote, TheFetchWaitsTwoSeconds) {
    RemoteWorld w(Server(FetchOutcome::Success, std::int64_t{45}));
    w.world.Step(1.9);
    EXPECT_EQ(w.services.remoteConfig().fetchCount(), 0);
    w.world.Step(0.2);
    EXPECT_EQ(w.services.remoteConfig().fetchCount(), 1);
}

TEST(ConfigRemote, TheIntervalIsThirtyUnlessThePositiveValueSaysOtherwise) {
    const struct {
        std::optional<RemoteValue> sent;
        int interval;
    } cases[] = {
        {std::int64_t{45}, 45},
        {std::int64_t{0}, 30},
        {std::nullopt, 30},
        {std::int64_t{-5}, 30},
        {std::int64_t{1} << 40, std::numeric_limits<int>::max()},
    };
    // Zero, negative and absent values leave 30 in place, while 2^40 does not fit an int and is
    // capped at its maximum instead of wrapping.
    for (auto& c : cases) {
        RemoteWorld w(Server(FetchOutcome::Success, c.sent));
        w.world.Step(3);
        EXPECT_EQ(w.ads->timeShowAds, c.interval);
    }
}

TEST(ConfigRemote, AFortyFiveSecondIntervalSpacesInterstitialsAfterActivationOnly) {
    RemoteWorld w(Server(FetchOutcome::Success, std::int64_t{45}));
    ManagerAds& ads = *w.ads;
    ads.ShowInterstitial(); // before the value arrives: this gate keeps 30 s
    // The new interval arrives during this wait but does not stretch it: the gate opens after 30
    // s. The next one uses 45 s, so it is still closed at 44.8 s and open at 45.1 s.
    w.world.Step(30.1);
    EXPECT_TRUE(ads.canShowInter);
    ads.ShowInterstitial();
    w.world.Step(44.8);
    EXPECT_FALSE(ads.canShowInter);
    w.world.Step(0.3);
    EXPECT_TRUE(ads.canShowInter);
}

TEST(ConfigRemote, TheAnswerNeedsNeitherTheComponentNorTheAdManager) {
    RemoteWorld w(Server(FetchOutcome::Success, std::int64_t{45}));
    // At 2.05 s the request has left but its answer is still to come, so both objects are
    // destroyed in between. The reply must still be handled and logged without them.
    w.world.Step(2.05); // the fetch is out
    w.world.Destroy(w.remote);
    w.world.Destroy(&w.ads->gameObject());
    w.world.Step(1);
    EXPECT_FALSE(ManagerAds::ins);
    EXPECT_TRUE(Log::RecentContains("Remote data loaded and ready"));
}
