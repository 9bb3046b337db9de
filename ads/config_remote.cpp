/*
 * Makes one delayed fetch of the remote settings, carried by a chain of callbacks: Start schedules
 * DelayGetData, whose fetch ends in FetchComplete, which activates the values after a success, and
 * ActivateComplete then writes the interval into ManagerAds. From the fetch on, the callbacks hold
 * only a reference to the PlatformServices, so that object must outlive the request.
 */
#include "ads/config_remote.h"

#include <limits>

#include "ads/manager_ads.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tenfold {

using engine::Log;
using namespace engine::services;

int ConfigRemote::GetTimeShowAds(const RemoteConfig& remoteConfig) {
    const std::int64_t value = remoteConfig.GetValue(TIME_SHOW_ADS_KEY).LongValue();
    if (value <= 0) return DEFAULT_TIME_SHOW_ADS;
    // Compared in 64 bits before the cast, so 3000000000 becomes 2147483647 instead of being cut
    // to 32 bits.
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

void ConfigRemote::Start() {
    Invoke("DelayGetData", fetchDelaySeconds, [this] { DelayGetData(); });
}

void ConfigRemote::DelayGetData() {
    Log::Info("Fetching data...");
    PlatformServices& services = world().System<PlatformServices>();
    services.remoteConfig().FetchAsync(0, [&services](TaskState state) { FetchComplete(services, state); });
}

void ConfigRemote::FetchComplete(PlatformServices& services, TaskState state) {
    RemoteConfig& remote = services.remoteConfig();
    const ConfigInfo& info = remote.info();
    // This status decides whether the chain goes on; the task state in the second switch is only
    // logged.
    switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
        remote.ActivateAsync([&services](bool) { ActivateComplete(services); });
        break;
    case LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == FetchFailureReason::Throttled)
            Log::Error("Fetch throttled until " + info.throttledEndTime.Format());
        else
            Log::Error("Fetch failed for unknown reason");
        break;
    case LastFetchStatus::Pending:
        Log::Info("Latest Fetch call still pending.");
        break;
    }
    switch (state) {
    case TaskState::Canceled:
        Log::Error("Fetch canceled.");
        break;
    case TaskState::Faulted:
        Log::Error("Fetch encountered an error.");
        break;
    case TaskState::Completed:
        Log::Info("Fetch completed successfully!");
        break;
    }
}

void ConfigRemote::ActivateComplete(PlatformServices& services) {
    RemoteConfig& remote = services.remoteConfig();
    // With no live manager the value is dropped. An interstitial wait already running keeps its
    // old length, since IEShowInter reads the field once.
    if (auto* ads = ManagerAds::ins.Get()) ads->timeShowAds = GetTimeShowAds(remote);
    Log::Info("Remote data loaded and ready (last fetch time " + remote.info().fetchTime.Format() + ").");
}

} // namespace tenfold
