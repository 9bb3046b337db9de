#pragma once
// Reads the one remote setting, the minimum time between interstitials, shortly after
// start-up and hands it to `ManagerAds`. The fetch is made once a launch; a failure
// leaves the ad manager's own interval.
#include "engine/scene/component.h"
#include "engine/services/platform_services.h"

namespace tenfold {

class ConfigRemote final : public engine::Component {
public:
    static constexpr const char* TIME_SHOW_ADS_KEY = "Time_Show_Ads";
    static constexpr int DEFAULT_TIME_SHOW_ADS = 30;

    float fetchDelaySeconds = 2.0f;

    // The remote interval in seconds: 30 for a missing, zero or negative value; an
    // oversized one is held at the int range.
    static int GetTimeShowAds(const engine::services::RemoteConfig& remoteConfig);

protected:
    void Start() override;

private:
    void DelayGetData();
    // The continuations hold the services, never this component: the start scene may be
    // gone by the time the server answers.
    static void FetchComplete(engine::services::PlatformServices& services,
                              engine::services::TaskState state);
    static void ActivateComplete(engine::services::PlatformServices& services);
};

} // namespace tenfold
