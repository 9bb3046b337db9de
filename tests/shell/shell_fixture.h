#pragma once
// A world holding the ten level scenes as the shell builds them, a bound in-memory store,
// services with a fixed local time, and helpers to act and look the way a player does.
#include <functional>
#include <string>
#include <vector>

#include "ads/manager_ads.h"
#include "engine/scene/test_world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_query.h"
#include "shell/home_ui.h"
#include "shell/prefs.h"
#include "shell/shell_scene.h"
#include "shell/sound_player.h"

namespace tenfold {

// Records what the shell asked of the sound player.
class RecordingSoundPlayer final : public SoundPlayer {
public:
    std::vector<std::string> calls;
    void Click() override { calls.push_back("Click"); }
    void PlayOther(std::string_view name) override { calls.push_back("PlayOther " + std::string(name)); }
    void StopOther(std::string_view name) override { calls.push_back("StopOther " + std::string(name)); }
    void StopAllSound() override { calls.push_back("StopAllSound"); }
    void PlayBackGround() override { calls.push_back("PlayBackGround"); }
    void StopBackGround() override { calls.push_back("StopBackGround"); }
    void PlayWinBG() override { calls.push_back("PlayWinBG"); }
    void StopWinBackGround() override { calls.push_back("StopWinBackGround"); }
    void PlayLoseBG() override { calls.push_back("PlayLoseBG"); }
    void StopLoseBackGround() override { calls.push_back("StopLoseBackGround"); }
    void MuteSound(bool muted) override { calls.push_back(muted ? "MuteSound on" : "MuteSound off"); }
    void MuteSFX(bool muted) override { calls.push_back(muted ? "MuteSFX on" : "MuteSFX off"); }
    bool Heard(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }

protected:
    void Awake() override { current = this; }
};

inline engine::services::ServicesConfig ShellServices() {
    engine::services::ServicesConfig config;
    config.localTime = engine::text::DateTime{2026, 3, 5, 10, 0};
    return config;
}

struct ShellWorld {
    engine::TestWorld world;
    engine::services::PlatformServices& services = world.System<engine::services::PlatformServices>();
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    ShellScene shell; // of the level scene built last
    // Runs inside every level scene's builder, after the shell is in place.
    std::function<void(ShellScene&)> extra;

    explicit ShellWorld(const engine::services::ServicesConfig& config = ShellServices()) {
        engine::Log::ClearRecent();
        Prefs::Bind(&store);
        services.Configure(config);
        for (int index = 1; index <= 10; ++index)
            world.scenes.Register(
                "Level " + std::to_string(index), index, [this, index](engine::Scene& scene) {
                    shell = BuildShell(scene, static_cast<Stages>(index - 1), NameMap::MAP2);
                    if (extra) extra(shell);
                });
        Prefs::SetSAVELEVEL(1);
        Prefs::SetSAVELEVELSHOW(1);
    }
    ~ShellWorld() { Prefs::Bind(nullptr); }

    // Opens the level scene of `buildIndex` and lets it wake.
    void Open(int buildIndex) {
        world.scenes.LoadScene(buildIndex);
        world.Frame();
    }
    int activeBuildIndex() const { return world.scenes.activeScene()->buildIndex(); }

    // An ad manager for the run, with its ads loaded.
    void StartAds() {
        engine::GameObject* go = world.CreateObject("ManagerAds");
        go->AddComponent<ManagerAds>();
        world.StepUntil([] { return ManagerAds::ins && ManagerAds::ins->IsRewardedAdReady(); }, 10);
    }
    RecordingSoundPlayer* AddSoundPlayer() {
        auto* sound = world.CreateObject("SoundPlayer")->AddComponent<RecordingSoundPlayer>();
        world.DontDestroyOnLoad(&sound->gameObject());
        return sound;
    }

    bool Visible(std::string_view path) { return engine::ui::IsVisible(world, path); }
    std::string TextOf(std::string_view path) { return engine::ui::TextOf(world, path).value_or("<none>"); }
    // A player's tap: it lands in the next frame.
    bool Tap(std::string_view path) {
        const bool found = engine::ui::Tap(world, path);
        world.Frame();
        return found;
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (auto& e : services.analytics().events()) names.push_back(e.name);
        return names;
    }
    int Count(std::string_view event) const { return services.analytics().Count(event); }
};

} // namespace tenfold
