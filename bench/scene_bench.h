#pragma once
// One simulated frame of a registered minigame's level scene, everything but drawing, at a
// chosen level counter: the scene as the game builds it, opened, past the opening and the
// countdown, driven by the minigame's own `drive` once a frame (the player's input). The
// scene is opened afresh every `framesPerOpening` frames so play never runs dry.
//
//   tenfold::bench::SceneFrames(state, Stages::glass, level, DriveGlass);
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "app/game_content.h"
#include "audio/sound_recipes.h"
#include "bench/summary_reporter.h"
#include "engine/scene/world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "shell/game_scenes.h"
#include "shell/home_ui.h"
#include "shell/level_cycle.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

namespace tenfold::bench {

inline constexpr double TARGET_FRAME_US = 835; // 5% of a 60 fps frame
inline constexpr double FRAME = 1.0 / 60;

struct SceneBench {
    engine::World world{7};
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    Stages stage;

    // `content` other than the game's own lets a minigame measure settings a real level never has.
    SceneBench(Stages stage_, int counter, GameContent content = TenfoldContent()) : stage(stage_) {
        RegisterSoundRecipes(world);
        Prefs::Bind(&store);
        engine::services::ServicesConfig config;
        config.localTime = engine::text::DateTime{2026, 3, 5, 10, 0};
        world.System<engine::services::PlatformServices>().Configure(config);
        Prefs::SetSAVELEVEL(LevelBuildIndex(stage));
        Prefs::SetSAVELEVELSHOW(1);
        store.SetInt(StageCounterKey(stage), counter);
        store.SetString(PreConsts::SAVE_TIME_DAILY, "2026-03-05 09:00"); // today's reward taken
        store.SetInt(PreConsts::SAVE_NUMBER_DAILY, 1);
        RegisterGameScenes(world.scenes, std::move(content));
    }
    ~SceneBench() { Prefs::Bind(nullptr); }
    SceneBench(const SceneBench&) = delete;
    SceneBench& operator=(const SceneBench&) = delete;

    // The level, loaded, its opening waited out (2.5 s), and play pressed.
    void Open() {
        world.scenes.LoadScene(LevelBuildIndex(stage));
        for (int i = 0; i < 150; ++i) world.Step(FRAME);
        UIManager::ins->homeUI->PlayGame();
    }
    void Step() { world.Step(FRAME); }
};

// Called before each measured frame with the bench; `opened` is true right after an opening.
using Drive = std::function<void(SceneBench& bench, bool opened)>;

struct SceneFrameOptions {
    int framesPerOpening = 600;
    int warmFrames = 300; // after each opening, before any frame is measured: the countdown
    // The game's table, or one whose minigame was built with other settings (a larger crowd).
    GameContent content = TenfoldContent();
};

inline void SceneFrames(benchmark::State& state, Stages stage, int counter, const Drive& drive,
                        SceneFrameOptions options = {}) {
    SceneBench bench(stage, counter, std::move(options.content));
    auto open = [&] {
        bench.Open();
        drive(bench, true);
        for (int i = 0; i < options.warmFrames; ++i) {
            drive(bench, false);
            bench.Step();
        }
    };
    open();
    int frames = 0;
    for (auto _ : state) {
        drive(bench, false);
        bench.Step();
        if (++frames % options.framesPerOpening == 0) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
    }
    state.counters["target_us"] = TARGET_FRAME_US;
}

// main() for a scene benchmark: the table, then one line a run beside the frame budget.
inline int RunSceneBenchmarks(int argc, char** argv, const char* minigame) {
    return RunWithSummary(
        argc, argv, [minigame](const benchmark::BenchmarkReporter::Run& run) -> std::optional<std::string> {
            const double us = run.GetAdjustedRealTime();
            char line[200];
            std::snprintf(line, sizeof line, "%s, %s: %.1f us a frame (target <= %.0f us)%s", minigame,
                          run.run_name.args.c_str(), us, TARGET_FRAME_US,
                          us <= TARGET_FRAME_US ? "" : " [over]");
            return std::string(line);
        });
}

} // namespace tenfold::bench
