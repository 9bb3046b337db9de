/*
 * Follows remote values from a simulated server to the game: a fetch takes time and leaves a
 * status record, an activation makes the fetched values readable, and reads convert them to a
 * long. Fetch and activation report through callbacks that run while the world steps, so the tests
 * step past the fetch time before they look. A caller may also accept an earlier fetch up to a
 * given age, and without a network the fetch fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "services_fixture.h"

using namespace engine;
using namespace engine::services;

TEST(RemoteConfig, EachOutcomeLeavesItsRecordAndTaskState) {
    // The task state and the fetch status are separate answers. A throttled or failed fetch still
    // completes its task, and only Canceled and Faulted end it otherwise. Where the status is not
    // Failure, the reason stays Invalid.
    const struct {
        FetchOutcome outcome;
        LastFetchStatus status;
        FetchFailureReason reason;
        TaskState task;
    } cases[] = {
        {FetchOutcome::Success, LastFetchStatus::Success, FetchFailureReason::Invalid, TaskState::Completed},
        {FetchOutcome::Throttled, LastFetchStatus::Failure, FetchFailureReason::Throttled,
         TaskState::Completed},
        {FetchOutcome::Failed, LastFetchStatus::Failure, FetchFailureReason::Error, TaskState::Completed},
        {FetchOutcome::Pending, LastFetchStatus::Pending, FetchFailureReason::Invalid, TaskState::Completed},
        {FetchOutcome::Canceled, LastFetchStatus::Failure, FetchFailureReason::Error, TaskState::Canceled},
        {FetchOutcome::Faulted, LastFetchStatus::Failure, FetchFailureReason::Error, TaskState::Faulted},
    };
    for (auto& c : cases) {
        ServicesConfig config;
        config.localTime = text::DateTime{2026, 12, 5, 10, 0};
        config.remoteConfig.outcome = c.outcome;
        ServicesFixture f(config);
        RemoteConfig& rc = f.services.remoteConfig();
        std::optional<TaskState> task;
        // The fetch must finish on unscaled time, as games may stop the clock while they load.
        f.world.clock.timeScale = 0;
        rc.FetchAsync(0, [&](TaskState s) { task = s; });
        // At 0.25 s the default 0.3 s fetch is still running; 0.1 s more makes 0.35 and ends it.
        f.world.Step(0.25);
        EXPECT_FALSE(task);
        f.world.Step(0.1);
        ASSERT_TRUE(task);
        EXPECT_EQ(*task, c.task);
        EXPECT_EQ(rc.info().lastFetchStatus, c.status);
        EXPECT_EQ(rc.info().lastFetchFailureReason, c.reason);
        if (c.outcome == FetchOutcome::Throttled) {
            // The throttle ends one hour after the local time of the fetch: 10:00 becomes 11:00.
            EXPECT_EQ(rc.info().throttledEndTime.Format(), "2026-12-05 11:00");
        }
        if (c.outcome == FetchOutcome::Success) {
            EXPECT_EQ(rc.info().fetchTime.Format(), "2026-12-05 10:00");
        }
    }
}

TEST(RemoteConfig, FetchedValuesCountOnlyOnceActivated) {
    ServicesConfig config;
    config.remoteConfig.values = {{"Time_Show_Ads", std::int64_t{45}}};
    ServicesFixture f(config);
    RemoteConfig& rc = f.services.remoteConfig();
    rc.FetchAsync(0, {});
    f.world.Step(0.5);
    // The fetch is over by now, but its values stay out of reach until activation.
    EXPECT_FALSE(rc.GetValue("Time_Show_Ads").exists());
    std::optional<bool> activated;
    rc.ActivateAsync([&](bool changed) { activated = changed; });
    // Read before the next frame on purpose: activation takes effect inside the call, and only its
    // callback waits for the frame.
    EXPECT_EQ(rc.GetValue("Time_Show_Ads").LongValue(), 45);
    f.world.Frame();
    EXPECT_EQ(activated, true);
    EXPECT_EQ(rc.GetValue("missing").LongValue(), 0);
    EXPECT_TRUE(Log::RecentContains("remote-config: fetch"));
    EXPECT_TRUE(Log::RecentContains("remote-config: activate"));
}

TEST(RemoteConfig, ValuesReadAsLongWhateverTheServerSent) {
    // Doubles drop their fraction toward zero, so 2.9 reads 2 and -7.5 reads -7. One beyond the
    // 64-bit range is held at the limit, and text that is no number reads 0.
    const struct {
        RemoteValue sent;
        std::int64_t read;
    } cases[] = {
        {std::int64_t{45}, 45},
        {std::string("60"), 60},
        {std::string("soon"), 0},
        {true, 1},
        {2.9, 2},
        {-7.5, -7},
        {1e300, std::numeric_limits<std::int64_t>::max()},
        {std::int64_t{-3}, -3},
    };
    for (auto& c : cases) EXPECT_EQ(ConfigValue{c.sent}.LongValue(), c.read);
}

TEST(RemoteConfig, ACacheAgeAnswersFromAYoungEnoughFetch) {
    ServicesFixture f;
    RemoteConfig& rc = f.services.remoteConfig();
    rc.FetchAsync(0, {});
    f.world.Step(0.5);
    int done = 0;
    // The earlier fetch is under a second old, well within 3600 s, so this request is answered
    // from it. The next one allows an age of 0 and has to ask again, which makes two fetches in
    // all but three requests.
    rc.FetchAsync(3600, [&](TaskState) { ++done; });
    rc.FetchAsync(0, [&](TaskState) { ++done; });
    f.world.Step(0.5);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(rc.fetchCount(), 2) << "the cached answer asked no server";
}

TEST(RemoteConfig, WithoutANetworkTheFetchFailsAndNothingIsFetched) {
    ServicesConfig config;
    config.network = false;
    config.remoteConfig.values["Time_Show_Ads"] = std::int64_t{45};
    ServicesFixture f(config);
    RemoteConfig& rc = f.services.remoteConfig();
    std::optional<TaskState> task;
    rc.FetchAsync(0, [&](TaskState s) { task = s; });
    f.world.Step(0.5);
    ASSERT_TRUE(task);
    EXPECT_EQ(*task, TaskState::Faulted);
    EXPECT_EQ(rc.info().lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(rc.info().lastFetchFailureReason, FetchFailureReason::Error);
    // Activating after a failed fetch must not bring in the configured values.
    rc.ActivateAsync({});
    f.world.Frame();
    EXPECT_FALSE(rc.GetValue("Time_Show_Ads").value) << "nothing reached the game";
    EXPECT_TRUE(Log::RecentContains("remote-config: fetch failed"));
}
