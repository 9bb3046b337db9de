#pragma once
// The remote configuration service: fetch (taking `fetchSeconds` of unscaled time and
// ending as the services file says), the record of the last fetch, activation, and
// values by key. Fetched values count only once activated. Continuations come through
// the dispatch queue.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/text.h"
#include "engine/services/device.h"
#include "engine/services/service_context.h"

namespace engine::services {

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Invalid = 0, Throttled = 1, Error = 2 };
enum class TaskState { Completed, Canceled, Faulted };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    text::DateTime throttledEndTime;
    text::DateTime fetchTime; // of the last successful fetch
};

// One value as read back; a missing key reads as 0, false and empty.
struct ConfigValue {
    std::optional<RemoteValue> value;
    bool exists() const { return value.has_value(); }
    std::int64_t LongValue() const;
    std::string StringValue() const;
};

class RemoteConfig {
public:
    // How long a throttled fetch tells the game to wait.
    static constexpr long long THROTTLE_SECONDS = 3600;

    RemoteConfig(ServiceContext& context, const Device& device) : context_(context), device_(device) {}
    void Reset();

    // Cache age 0 always asks the server; a longer one answers from a successful fetch
    // that is young enough.
    void FetchAsync(double cacheAgeSeconds, std::function<void(TaskState)> done);
    const ConfigInfo& info() const { return info_; }
    // Makes the fetched values the active ones; true when anything changed.
    void ActivateAsync(std::function<void(bool activated)> done);
    ConfigValue GetValue(std::string_view key) const;
    int fetchCount() const { return fetchCount_; }

private:
    void FinishFetch(std::function<void(TaskState)> done);

    ServiceContext& context_;
    const Device& device_;
    ConfigInfo info_;
    std::map<std::string, RemoteValue, std::less<>> fetched_, active_;
    bool hasFetched_ = false;
    long long lastSuccessEpoch_ = 0;
    int fetchCount_ = 0;
};

} // namespace engine::services
