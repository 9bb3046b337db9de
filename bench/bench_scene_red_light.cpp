// Scenes: one simulated frame of the red-light level, everything but drawing (physics,
// navigation, the doll's light cycle, every runner and the shell around them), at level
// counter 1 and at 8, the hardest stage: the longest course with bumpers, slide pads, animals
// and bombs. The player jogs up the course whenever the doll is not about to look. The
// scene is opened afresh every 10 s of play, so the bots are always racing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/summary_reporter.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "minigames/red_light_green_light/detector.h"
#include "shell/game_scenes.h"
#include "shell/home_ui.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/ui_manager.h"

using namespace tenfold;

namespace {

constexpr double TARGET_FRAME_US = 835; // 5% of a 60 fps frame
constexpr double FRAME = 1.0 / 60;
constexpr int FRAMES_PER_OPENING = 600;

struct RedLightBench {
    engine::World world{7};
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    Detector* doll = nullptr;
    bool running = false;

    explicit RedLightBench(int level) {
        Prefs::Bind(&store);
        engine::services::ServicesConfig config;
        config.localTime = engine::text::DateTime{2026, 3, 5, 10, 0};
        world.System<engine::services::PlatformServices>().Configure(config);
        Prefs::SetSAVELEVEL(1);
        Prefs::SetSAVELEVELSHOW(1);
        Prefs::SetSAVELEVELGREENRED(level);
        store.SetString(PreConsts::SAVE_TIME_DAILY, "2026-03-05 09:00"); // today's reward taken
        store.SetInt(PreConsts::SAVE_NUMBER_DAILY, 1);
        RegisterGameScenes(world.scenes);
    }
    ~RedLightBench() { Prefs::Bind(nullptr); }

    // The level, played for 5 s: past the opening and the countdown, into the first green light.
    void Open() {
        world.scenes.LoadScene(LevelBuildIndex(Stages::green));
        for (int i = 0; i < 150; ++i) world.Step(FRAME);
        UIManager::ins->homeUI->PlayGame();
        doll = world.FindObjectOfType<Detector>();
        running = false;
        for (int i = 0; i < 300; ++i) Frame();
    }
    void Frame() {
        const bool watched = doll->DetectionLive() || (doll->boxCheckCollider->activeInHierarchy() &&
                                                       doll->DetectionStartsIn() < 0.15);
        if (watched == running) {
            running = !watched;
            world.System<engine::input::InputSystem>().InjectJoystick(0, running ? 0.3f : 0.0f);
        }
        world.Step(FRAME);
    }
};

void RedLightFrame(benchmark::State& state) {
    RedLightBench bench(static_cast<int>(state.range(0)));
    bench.Open();
    int frames = 0;
    for (auto _ : state) {
        bench.Frame();
        if (++frames % FRAMES_PER_OPENING == 0) {
            state.PauseTiming();
            bench.Open();
            state.ResumeTiming();
        }
    }
    state.counters["target_us"] = TARGET_FRAME_US;
}
BENCHMARK(RedLightFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return tenfold::bench::RunWithSummary(
        argc, argv, [](const benchmark::BenchmarkReporter::Run& run) -> std::optional<std::string> {
            const double us = run.GetAdjustedRealTime();
            char line[200];
            std::snprintf(line, sizeof line, "red light, %s: %.1f us a frame (target <= %.0f us)%s",
                          run.run_name.args.c_str(), us, TARGET_FRAME_US,
                          us <= TARGET_FRAME_US ? "" : " [over]");
            return std::string(line);
        });
}
