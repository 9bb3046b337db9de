#pragma once
#include <string>

#include "ads/manager_ads.h"
#include "ads/native_prefs.h"
#include "engine/scene/test_world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "shell/prefs.h"

namespace tenfold {

// A world with services, a bound in-memory store, and the start of a log for reading
// back which scene became active when.
struct StartupWorld {
    engine::TestWorld world;
    engine::services::PlatformServices& services = world.System<engine::services::PlatformServices>();
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();

    explicit StartupWorld(engine::services::ServicesConfig config = {}) {
        engine::Log::ClearRecent();
        engine::Log::SetTimeSource([this] { return world.clock.unscaledTime(); });
        Prefs::Bind(&store);
        services.Configure(config);
        services.device().android().InstallPreferencesClass(std::string(NativePrefs::API_CLASS));
    }
    ~StartupWorld() {
        Prefs::Bind(nullptr);
        engine::Log::SetTimeSource(nullptr);
    }

    int activeBuildIndex() const { return world.scenes.activeScene()->buildIndex(); }
    const std::string& activeName() const { return world.scenes.activeScene()->name(); }
    // Steps until the scene at `buildIndex` is active; the unscaled time then, or -1.
    double StepUntilActive(int buildIndex, double limit) {
        return world.StepUntil([&] { return activeBuildIndex() == buildIndex; }, limit)
                   ? world.clock.unscaledTime()
                   : -1;
    }
    engine::services::Analytics& analytics() { return services.analytics(); }
};

} // namespace tenfold
