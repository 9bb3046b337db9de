// Scenes: one simulated frame of the paper-flipping level, everything but drawing (the
// thrown and the ground papers on physics, the marker's tweens, the turns and the shell
// around them), at level counter 1 and at 8, the fastest marker. The player taps as soon as
// the marker roams, so most measured frames fall in a throw or its read.
#include "bench/scene_bench.h"
#include "engine/ui/ui_query.h"
#include "shell/autopilot/player_hands.h"

using namespace tenfold;

namespace {

void TapAtOnce(bench::SceneBench& bench, bool) {
    if (!engine::ui::IsVisible(bench.world, "paperGameUI/runObject")) return;
    PlayerHands(bench.world).Tap("tabButton");
}

void PaperFrame(benchmark::State& state) {
    bench::SceneFrames(state, Stages::paper, static_cast<int>(state.range(0)), TapAtOnce);
}
BENCHMARK(PaperFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "paper flipping");
}
