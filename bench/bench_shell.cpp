// The shell's share of two workloads: one frame of a level scene's shell while a level is
// played (the scene budget is 835 µs a frame for everything), and the ten-level cycle
// played by the autopilot with levels that decide at once (the shell's part of the cycle;
// the real levels are measured by bench_autoplay).
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/services/platform_services.h"
#include "engine/store/settings_store.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/home_ui.h"
#include "shell/prefs.h"
#include "shell/run_tally.h"
#include "shell/shell_scene.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"

using namespace tenfold;

namespace {

struct ShellBench {
    engine::World world{1};
    engine::SettingsStore store = engine::SettingsStore::OpenInMemory();
    ShellBench() {
        Prefs::Bind(&store);
        engine::services::ServicesConfig config;
        config.localTime = engine::text::DateTime{2026, 3, 5, 10, 0};
        world.System<engine::services::PlatformServices>().Configure(config);
        for (int index = 1; index <= 10; ++index)
            world.scenes.Register("Level " + std::to_string(index), index, [index](engine::Scene& scene) {
                BuildShell(scene, static_cast<Stages>(index - 1), NameMap::MAP2);
            });
        Prefs::SetSAVELEVEL(1);
        Prefs::SetSAVELEVELSHOW(1);
    }
    ~ShellBench() { Prefs::Bind(nullptr); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0 / 60);
    }
};

void ShellFrameInPlay(benchmark::State& state) {
    ShellBench b;
    b.world.scenes.LoadScene(1);
    b.Frames(1);
    UIManager::ins->homeUI->PlayGame();
    b.Frames(300); // past the countdown
    for (auto _ : state) b.world.Step(1.0 / 60);
    state.counters["scene_budget_us"] = 835;
}
BENCHMARK(ShellFrameInPlay)->Unit(benchmark::kMicrosecond);

class InstantWin final : public LevelAutopilot {
public:
    void Tick(AutopilotContext&) override {
        if (UIManager* ui = UIManager::ins.Get(); ui && !ui->resultDecided()) ui->winUI->Win(3);
    }
};

void ShellCycleOfTenLevels(benchmark::State& state) {
    for (int i = 0; i < 10; ++i)
        RegisterAutopilot(static_cast<Stages>(i),
                          [](AutopilotGoal) { return std::make_unique<InstantWin>(); });
    double gameSeconds = 0;
    for (auto _ : state) {
        ShellBench b;
        b.world.scenes.LoadScene(1);
        b.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
        auto& tally = b.world.System<RunTally>();
        while (tally.levelsDecided() < 10) b.world.Step(1.0 / 60);
        gameSeconds += b.world.clock.unscaledTime();
    }
    // The shell's share only: the autoplay figure itself is the real levels' (bench_autoplay).
    state.counters["times_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    for (int i = 0; i < 10; ++i) UnregisterAutopilot(static_cast<Stages>(i));
}
BENCHMARK(ShellCycleOfTenLevels)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
