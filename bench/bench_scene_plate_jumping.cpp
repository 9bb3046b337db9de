// Scenes: one simulated frame of plate jumping in play, everything but drawing (the grid
// and its flashes, the floating screens, the player and twelve bots running and shoving on
// their movers, the shell), at level counter 1 (3 × 3 plates) and at 5, the 5 × 5 grid,
// through the first round: its flashes, the run to the plates and the drop. The player stands
// where it started.
#include "bench/scene_bench.h"

using namespace tenfold;

namespace {

void JumpingFrame(benchmark::State& state) {
    bench::SceneFrames(state, Stages::jumping, static_cast<int>(state.range(0)),
                       [](bench::SceneBench&, bool) {},
                       {.framesPerOpening = 1200, .warmFrames = 300}); // the countdown, then the first round
}
BENCHMARK(JumpingFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "plate jumping");
}
