#pragma once
#include <cmath>
#include <vector>

#include "ads/manager_ads.h"
#include "ads/native_prefs.h"
#include "engine/scene/test_world.h"
#include "engine/store/settings_store.h"
#include "shell/prefs.h"

namespace tenfold {

// A world with its services, a bound in-memory store and, once created, the ad manager.
struct AdsWorld {
    engine::TestWorld world;
    engine::services::PlatformServices& services = world.System<engine::services::PlatformServices>();
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    ManagerAds* ads = nullptr;

    explicit AdsWorld(engine::services::ServicesConfig config = {}) {
        engine::Log::ClearRecent();
        Prefs::Bind(&store);
        services.Configure(config);
        services.device().android().InstallPreferencesClass(std::string(NativePrefs::API_CLASS));
    }
    ~AdsWorld() { Prefs::Bind(nullptr); }

    ManagerAds& Create() {
        ads = world.CreateObject("ManagerAds")->AddComponent<ManagerAds>();
        ads->storedSetting = Prefs::StoredString; // as the shell connects it
        return *ads;
    }
    // Created, started, mediation ready and the first loads in.
    ManagerAds& StartUp() {
        Create();
        world.Step(1.0);
        return *ads;
    }
    engine::services::AdMediation& mediation() { return services.ads(); }
    engine::services::Analytics& analytics() { return services.analytics(); }
};

} // namespace tenfold
