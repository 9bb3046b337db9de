/*
 * Builds the services of one world around a shared context and returns them to their start state
 * when a configuration is applied.
 */
#include "engine/services/platform_services.h"

namespace engine::services {

PlatformServices::PlatformServices(World& world)
    : timers_(world.clock), context_{world, config_, timers_}, device_(context_), ads_(context_, device_),
      secondAdNetwork_(context_), consent_(context_, device_), analytics_(context_),
      remoteConfig_(context_, device_) {
    Configure(config_);
}

void PlatformServices::Configure(const ServicesConfig& config) {
    // The constructor passes config_ itself, so that copy is skipped. The context refers to
    // config_, so new values must be in place before the resets below.
    if (&config != &config_) config_ = config;
    device_.Reset();
    ads_.Reset();
    secondAdNetwork_.Reset();
    inGameAdvertising_.Reset();
    consent_.ResetService();
    remoteConfig_.Reset();
    analytics_.SetCollectionEnabled(true);
    analytics_.ClearEvents();
}

} // namespace engine::services
