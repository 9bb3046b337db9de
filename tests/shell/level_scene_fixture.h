#pragma once
// A level scene as the game builds it (its minigame from the game's table, then the shell
// and the level parts), at a chosen minigame and level counter, in a seeded test world with
// an in-memory store and a sound player that records what the game asked of it. The clock
// is stepped by hand. A minigame's fixture derives from this and looks up its own parts.
#include <functional>
#include <string>
#include <vector>

#include "app/game_content.h"
#include "audio/sound_recipes.h"
#include "boosters/booster_name.h"
#include "engine/input/input_system.h"
#include "engine/scene/test_world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_query.h"
#include "framework/observer.h"
#include "shell/game_scenes.h"
#include "shell/gamemanager.h"
#include "shell/level_cycle.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "tests/shell/silent_sound_player.h"

namespace tenfold::test {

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
    void PlayWinBG() override { Note("PlayWinBG"); }
    void PlayLoseBG() override { Note("PlayLoseBG"); }

private:
    void Note(std::string what) { calls.push_back({world().clock.time(), std::move(what)}); }
};

inline constexpr double FRAME = 1.0 / 60.0;

struct LevelSceneWorld {
    engine::TestWorld world;
    engine::services::PlatformServices& services = world.System<engine::services::PlatformServices>();
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    TimedSounds* sounds = nullptr;
    Stages stage;
    double readyAt = -1; // game time of the tap on play ("ReadyGame")

    // `counter` is the minigame's own level counter (its store key by StageCounterKey).
    LevelSceneWorld(Stages stage_, int counter, std::uint64_t seed = 1,
                    GameContent content = TenfoldContent())
        : world(seed), stage(stage_) {
        engine::Log::ClearRecent();
        RegisterSoundRecipes(world);
        Prefs::Bind(&store);
        engine::services::ServicesConfig config;
        config.localTime = engine::text::DateTime{2026, 3, 5, 10, 0};
        services.Configure(config);
        Prefs::SetSAVELEVEL(LevelBuildIndex(stage));
        Prefs::SetSAVELEVELSHOW(1);
        store.SetInt(StageCounterKey(stage), counter);
        // Today's reward is taken, so the scene opens on the home screen.
        store.SetString(PreConsts::SAVE_TIME_DAILY, "2026-03-05 09:00");
        store.SetInt(PreConsts::SAVE_NUMBER_DAILY, 1);
        sounds = world.CreateObject("Sounds")->AddComponent<TimedSounds>();
        world.DontDestroyOnLoad(&sounds->gameObject());
        RegisterGameScenes(world.scenes, std::move(content));
        world.scenes.LoadScene(LevelBuildIndex(stage));
        world.Frame();
    }
    ~LevelSceneWorld() { Prefs::Bind(nullptr); }
    LevelSceneWorld(const LevelSceneWorld&) = delete;
    LevelSceneWorld& operator=(const LevelSceneWorld&) = delete;

    Gamemanager& manager() { return *Gamemanager::ins; }
    double now() const { return world.clock.time(); }

    // Waits out the opening, then taps play: the level opens ("ReadyGame"), and play begins
    // after the 3-2-1 countdown.
    void Play() {
        world.Step(2.0);
        ASSERT_TRUE(engine::ui::Tap(world, "TapToStartButton"));
        world.Frame();
        readyAt = now();
    }
    bool StepUntil(const std::function<bool()>& done, double limit) { return world.StepUntil(done, limit); }
    // A booster switched on in play, as the in-game button does.
    void Booster(BoosterName booster) { Observer::Instance().Notify(ObserverKey::Booster, booster); }
    void Joystick(float x, float y) { world.System<engine::input::InputSystem>().InjectJoystick(x, y); }
    bool Tap(std::string_view path) { return engine::ui::Tap(world, path); }
    bool Visible(std::string_view path) { return engine::ui::IsVisible(world, path); }
    // The result as the screens show it.
    bool Won() { return Visible("WinUI"); }
    bool Lost() { return Visible("LoseUI"); }
};

} // namespace tenfold::test
