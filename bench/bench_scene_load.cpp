// Scene loads: opening the red-light level (the largest navigation mesh of the game) up to
// its first frame, cold (a fresh run: the mesh is built) and warm (the level opened again:
// the mesh comes from the run's cache). The warm load's target is 10 ms.
#include "bench/scene_bench.h"

using namespace tenfold;

namespace {

constexpr double TARGET_WARM_MS = 10;

void Open(bench::SceneBench& b) {
    b.world.scenes.LoadScene(LevelBuildIndex(b.stage));
    b.world.Step(bench::FRAME);
}

void LevelLoadCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto b = std::make_unique<bench::SceneBench>(Stages::green, 1);
        state.ResumeTiming();
        Open(*b);
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LevelLoadCold)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void LevelLoadWarm(benchmark::State& state) {
    bench::SceneBench b(Stages::green, 1);
    Open(b);
    for (auto _ : state) Open(b);
    state.counters["target_ms"] = TARGET_WARM_MS;
}
BENCHMARK(LevelLoadWarm)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunWithSummary(
        argc, argv, [](const benchmark::BenchmarkReporter::Run& run) -> std::optional<std::string> {
            const double ms = run.GetAdjustedRealTime();
            char line[200];
            const bool warm = run.run_name.function_name == "LevelLoadWarm";
            if (warm)
                std::snprintf(line, sizeof line, "level load, mesh cached: %.2f ms (target <= %.0f ms)%s", ms,
                              TARGET_WARM_MS, ms <= TARGET_WARM_MS ? "" : " [over]");
            else
                std::snprintf(line, sizeof line, "level load, mesh built: %.2f ms", ms);
            return std::string(line);
        });
}
