// Scenes: one simulated frame of the survival brawl in play, everything but drawing (the
// fighters' motion and navigation, the target assignment, the weapons in flight, pickups,
// the shell), at level counter 1 (10 bots) and with the arena's 24 spawn points full (the
// largest crowd a real level reaches, from level 6), then with 50, 100 and 200 bots on more
// spawn points to show how the frame grows with the crowd. The player stands still at the
// centre with its axe, and the bots fight each other and it.
#include "bench/scene_bench.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_minigame.h"

using namespace tenfold;

namespace {

void SurvivalFrame(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    // 10 + 3 (L - 1) bots wanted, as many as there are spawn points.
    const int level = std::max(1, (bots - 10 + 2) / 3 + 1);
    GameContent content = TenfoldContent();
    for (Minigame& game : content.minigames)
        if (game.stage == Stages::survival)
            game = SurvivalMinigame({.spawnPoints = std::max(bots, survival::SPAWN_POINTS)});
    bench::SceneBench bench(Stages::survival, level, std::move(content));
    std::size_t spawned = 0;
    auto open = [&] {
        bench.Open();
        for (int i = 0; i < 300; ++i) bench.Step();
        if (auto* roster = bench.world.FindObjectOfType<SurvivalGameEnemies>())
            spawned = roster->listEnemy.size();
    };
    open();
    int frames = 0;
    for (auto _ : state) {
        bench.Step();
        // Reopened before the crowd thins out much.
        if (++frames % 120 == 0) {
            state.PauseTiming();
            open();
            state.ResumeTiming();
        }
    }
    // Crowds past the arena's spawn points show the growth; no real level holds them.
    if (bots <= survival::SPAWN_POINTS) state.counters["target_us"] = bench::TARGET_FRAME_US;
    state.counters["bots"] = static_cast<double>(spawned); // alive after the countdown
}
BENCHMARK(SurvivalFrame)
    ->Arg(10)
    ->Arg(24)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "survival");
}
