/*
 * Keeps two sets of remote values: the ones last fetched and the ones game code reads. A fetch
 * runs on an unscaled timer, and its outcome is decided when the timer fires, so the network state
 * at that moment counts. A successful fetch replaces the fetched set, activation copies it over
 * the active set, and lookups see the active set alone. Results reach the caller through the
 * dispatch queue, after the fetch record has been updated.
 */
#include "engine/services/remote_config.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace engine::services {

std::int64_t ConfigValue::LongValue() const {
    if (!value) return 0;
    struct Visitor {
        std::int64_t operator()(std::int64_t v) const { return v; }
        std::int64_t operator()(bool v) const { return v ? 1 : 0; }
        std::int64_t operator()(double v) const {
            if (!std::isfinite(v)) return 0;
            // Casting a double outside the 64-bit range is undefined, so values from 9.2e18 up,
            // just short of 2^63, become the limit, and likewise below zero. Others lose their
            // fraction towards zero: -2.7 gives -2.
            if (v >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
            if (v <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
            return static_cast<std::int64_t>(v);
        }
        std::int64_t operator()(const std::string& v) const {
            std::int64_t out = 0;
            auto r = std::from_chars(v.data(), v.data() + v.size(), out);
            // The whole text has to be a number that fits: "30" gives 30, while "30s", " 30",
            // "+30" and an empty text give 0.
            return r.ec == std::errc{} && r.ptr == v.data() + v.size() ? out : 0;
        }
    };
    return std::visit(Visitor{}, *value);
}

std::string ConfigValue::StringValue() const {
    if (!value) return {};
    struct Visitor {
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(double v) const { return text::Shortest(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, *value);
}

void RemoteConfig::Reset() {
    info_ = {};
    fetched_.clear();
    active_.clear();
    hasFetched_ = false;
    lastSuccessEpoch_ = 0;
    fetchCount_ = 0;
}

void RemoteConfig::FetchAsync(double cacheAgeSeconds, std::function<void(TaskState)> done) {
    const long long now = device_.LocalNow().ToEpochSeconds();
    // With a cache age of 60, a success 59 seconds ago is answered from the cache and one 60
    // seconds ago is fetched again. A later fetch that is pending or has failed changes the
    // status, so the earlier success no longer counts here.
    if (cacheAgeSeconds > 0 && info_.lastFetchStatus == LastFetchStatus::Success &&
        now - lastSuccessEpoch_ < cacheAgeSeconds) {
        context_.Deliver([done = std::move(done)] {
            if (done) done(TaskState::Completed);
        });
        return;
    }
    Log::Info("remote-config: fetch");
    ++fetchCount_;
    info_.lastFetchStatus = LastFetchStatus::Pending;
    context_.timers.After(context_.config.remoteConfig.fetchSeconds,
                          [this, done = std::move(done)]() mutable { FinishFetch(std::move(done)); });
}

void RemoteConfig::FinishFetch(std::function<void(TaskState)> done) {
    const text::DateTime now = device_.LocalNow();
    TaskState state = TaskState::Completed;
    // Offline, the server is never reached, whatever it would have answered.
    const bool offline = device_.internetReachability() == NetworkReachability::NotReachable;
    const FetchOutcome outcome = offline ? FetchOutcome::Faulted : context_.config.remoteConfig.outcome;
    if (offline) Log::Info("remote-config: fetch failed, no network");
    switch (outcome) {
    case FetchOutcome::Success:
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.lastFetchFailureReason = FetchFailureReason::Invalid;
        info_.fetchTime = now;
        lastSuccessEpoch_ = now.ToEpochSeconds();
        fetched_ = context_.config.remoteConfig.values;
        hasFetched_ = true;
        break;
    // Throttled, failed and pending outcomes still complete the task, so a caller has to look at
    // info() as well as the task state. The values of an earlier successful fetch are kept.
    case FetchOutcome::Throttled:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = now.AddSeconds(THROTTLE_SECONDS);
        break;
    case FetchOutcome::Failed:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        break;
    case FetchOutcome::Pending:
        info_.lastFetchStatus = LastFetchStatus::Pending;
        break;
    case FetchOutcome::Canceled:
    case FetchOutcome::Faulted:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        state = outcome == FetchOutcome::Canceled ? TaskState::Canceled : TaskState::Faulted;
        break;
    }
    context_.Deliver([done = std::move(done), state] {
        if (done) done(state);
    });
}

void RemoteConfig::ActivateAsync(std::function<void(bool activated)> done) {
    Log::Info("remote-config: activate");
    // The comparison has to come before the copy, or it would never find a difference. Without a
    // successful fetch since the reset, the active values stay as they are and the answer is
    // false.
    bool changed = hasFetched_ && fetched_ != active_;
    if (hasFetched_) active_ = fetched_;
    context_.Deliver([done = std::move(done), changed] {
        if (done) done(changed);
    });
}

ConfigValue RemoteConfig::GetValue(std::string_view key) const {
    auto it = active_.find(key);
    if (it == active_.end()) return {};
    return {it->second};
}

} // namespace engine::services
