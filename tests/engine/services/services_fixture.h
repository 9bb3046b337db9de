#pragma once
#include "engine/scene/test_world.h"
#include "engine/services/platform_services.h"

namespace engine::services {

// A seeded world with its services under a configuration the test shapes.
struct ServicesFixture {
    TestWorld world;
    PlatformServices& services = world.System<PlatformServices>();

    explicit ServicesFixture(ServicesConfig config = {}) {
        Log::ClearRecent();
        services.Configure(config);
    }
};

} // namespace engine::services
