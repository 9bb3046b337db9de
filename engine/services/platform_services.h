#pragma once
// The simulated platform services of one world, reached by game code as
//   world.System<engine::services::PlatformServices>().ads()
// They run on the world's clock in unscaled time: timers fire at the end of each frame
// and raise their callbacks through the dispatch queue, which the next frame drains.
#include "engine/scene/world.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/analytics.h"
#include "engine/services/consent.h"
#include "engine/services/device.h"
#include "engine/services/remote_config.h"
#include "engine/services/second_ad_network.h"
#include "engine/services/service_context.h"
#include "engine/services/services_config.h"
#include "engine/services/unscaled_timers.h"

namespace engine::services {

class PlatformServices final : public WorldSystem {
public:
    explicit PlatformServices(World& world);

    // Every service back to a fresh launch under `config`; call before game code uses them.
    void Configure(const ServicesConfig& config);
    const ServicesConfig& config() const { return config_; }

    Device& device() { return device_; }
    AdMediation& ads() { return ads_; }
    SecondAdNetwork& secondAdNetwork() { return secondAdNetwork_; }
    InGameAdvertising& inGameAdvertising() { return inGameAdvertising_; }
    ConsentService& consent() { return consent_; }
    Analytics& analytics() { return analytics_; }
    RemoteConfig& remoteConfig() { return remoteConfig_; }
    UnscaledTimers& timers() { return timers_; }

    void EndOfFrame() override { timers_.Run(); }

private:
    ServicesConfig config_;
    UnscaledTimers timers_;
    ServiceContext context_;
    Device device_;
    AdMediation ads_;
    SecondAdNetwork secondAdNetwork_;
    InGameAdvertising inGameAdvertising_;
    ConsentService consent_;
    Analytics analytics_;
    RemoteConfig remoteConfig_;
};

} // namespace engine::services
