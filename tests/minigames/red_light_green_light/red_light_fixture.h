#pragma once
// The red-light level as the game builds it (its content, then the shell), in a seeded test
// world with an in-memory store, and helpers to play it the way a player does.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "boosters/booster_name.h"
#include "engine/input/input_system.h"
#include "engine/scene/test_world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_query.h"
#include "framework/observer.h"
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/detector.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/green_game_level.h"
#include "minigames/red_light_green_light/obstacle_range.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_scene.h"
#include "shell/game_scenes.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"
#include "tests/shell/silent_sound_player.h"

namespace tenfold::redlight_test {

// What the game asked of the sound player, with the game time of each ask.
class TimedSounds final : public SilentSoundPlayer {
public:
    struct Call {
        double t;
        std::string what;
    };
    std::vector<Call> calls;

    std::vector<double> TimesOf(std::string_view what) const {
        std::vector<double> times;
        for (auto& c : calls)
            if (c.what == what) times.push_back(c.t);
        return times;
    }
    int Count(std::string_view what) const { return static_cast<int>(TimesOf(what).size()); }

    void PlayOther(std::string_view name) override { Note("PlayOther " + std::string(name)); }
    void StopOther(std::string_view name) override { Note("StopOther " + std::string(name)); }
    void StopAllSound() override { Note("StopAllSound"); }
    void StopBackGround() override { Note("StopBackGround"); }

private:
    void Note(std::string what) { calls.push_back({world().clock.time(), std::move(what)}); }
};

inline constexpr double FRAME = 1.0 / 60.0;

struct RedLightWorld {
    engine::TestWorld world;
    engine::services::PlatformServices& services = world.System<engine::services::PlatformServices>();
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    TimedSounds* sounds = nullptr;
    RedLightScene scene;
    double readyAt = -1; // game time of "ReadyGame"

    explicit RedLightWorld(int level = 1, std::uint64_t seed = 1) : world(seed) {
        engine::Log::ClearRecent();
        Prefs::Bind(&store);
        engine::services::ServicesConfig config;
        config.localTime = engine::text::DateTime{2026, 3, 5, 10, 0};
        services.Configure(config);
        Prefs::SetSAVELEVEL(1);
        Prefs::SetSAVELEVELSHOW(1);
        Prefs::SetSAVELEVELGREENRED(level);
        // Today's reward is taken, so the scene opens on the home screen.
        Prefs::bound()->SetString(PreConsts::SAVE_TIME_DAILY, "2026-03-05 09:00");
        Prefs::bound()->SetInt(PreConsts::SAVE_NUMBER_DAILY, 1);
        sounds = world.CreateObject("Sounds")->AddComponent<TimedSounds>();
        world.DontDestroyOnLoad(&sounds->gameObject());
        RegisterGameScenes(world.scenes); // build index 1 as the game builds it
        world.scenes.LoadScene(LevelBuildIndex(Stages::green));
        world.Frame();
        Find();
    }

    // The scene's parts, looked up as a test driver would.
    void Find() {
        scene.detector = world.FindObjectOfType<Detector>(true);
        scene.runner = ScenePlayer();
        scene.bots = world.FindObjectsOfType<enemies>(true);
        scene.map = world.Find("Map");
        scene.finish = world.Find("Map/Finish");
        scene.startArea = world.Find("StartArea");
        scene.level = world.FindObjectOfType<GreenGameLevel>(true);
        scene.obstacles = world.FindObjectOfType<ObstacleRange>(true);
        scene.bombRange = world.FindObjectOfType<BombRange>(true);
        scene.camera = world.FindObjectOfType<CameraFollow>(true);
        ASSERT_TRUE(scene.detector && scene.runner && scene.map && scene.finish);
    }
    ~RedLightWorld() { Prefs::Bind(nullptr); }

    Detector& doll() { return *scene.detector; }
    player& runner() { return *scene.runner; }
    Gamemanager& manager() { return *Gamemanager::ins; }
    double now() const { return world.clock.time(); }

    // Waits out the opening, then taps play: the level opens ("ReadyGame") and play, with
    // the doll's first green light, begins 4 s later.
    void Play() {
        world.Step(2.0);
        ASSERT_TRUE(engine::ui::Tap(world, "TapToStartButton"));
        world.Frame();
        readyAt = now();
    }
    // Play, then on to the first green light.
    void PlayToGreen() {
        Play();
        world.StepUntil([&] { return sounds->Count("PlayOther GreenLight") > 0; }, 5);
    }
    bool StepUntil(const std::function<bool()>& done, double limit) { return world.StepUntil(done, limit); }
    // Steps to the red phase `n` (from 1) and on until the doll faces the field.
    bool StepToDetection(int n) {
        return StepUntil([&] { return sounds->Count("PlayOther RedLight") >= n && doll().DetectionLive(); },
                         90);
    }
    void Booster(BoosterName booster) { Observer::Instance().Notify(ObserverKey::Booster, booster); }
    void Joystick(float x, float y) { world.System<engine::input::InputSystem>().InjectJoystick(x, y); }
    bool Visible(std::string_view path) { return engine::ui::IsVisible(world, path); }
};

} // namespace tenfold::redlight_test
