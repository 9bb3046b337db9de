// Scenes: one simulated frame of the bomb tag level, everything but drawing (physics, the
// bots' navigation and their targets, the fuses, the shell around them), at level counter 1
// (6 bots) and at 5, the largest crowd of the level table (18 bots); then 6, 12, 24 and 48
// bots in an arena given 48 spawn points, to show the frame grows no faster than the crowd.
// The player runs in a slow circle.
#include <cmath>

#include "bench/scene_bench.h"
#include "engine/input/input_system.h"
#include "minigames/bomb_tag/bomb_tag_minigame.h"

using namespace tenfold;

namespace {

void RunInCircles(bench::SceneBench& b, bool) {
    const double t = b.world.clock.time() * 0.8;
    b.world.System<engine::input::InputSystem>().InjectJoystick(static_cast<float>(std::cos(t)),
                                                                static_cast<float>(std::sin(t)));
}

void BombTagFrame(benchmark::State& state) {
    bench::SceneFrames(state, Stages::bomb, static_cast<int>(state.range(0)), RunInCircles);
}
BENCHMARK(BombTagFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

// Level counters that spawn 6, 12, 24 and 48 bots.
int CounterFor(int bots) {
    return (bots + 3) / 3;
}

void BombTagCrowd(benchmark::State& state) {
    const int bots = static_cast<int>(state.range(0));
    bench::SceneFrameOptions options;
    for (Minigame& m : options.content.minigames)
        if (m.stage == Stages::bomb) m = BombTagMinigame(BombTagSettings{48});
    bench::SceneFrames(state, Stages::bomb, CounterFor(bots), RunInCircles, std::move(options));
    state.counters["bots"] = bots;
}
BENCHMARK(BombTagCrowd)->Arg(6)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "bomb tag");
}
