// Scenes: one simulated frame of tug of war in play, everything but drawing (the rope, both
// teams' animators, the gauge and its wandering zone, the shell), at level counter 1 and at
// 7, the floor of the player's pulling speed. A hand taps the gauge as the autopilot does,
// so the pull goes on and the rope keeps moving.
#include "bench/scene_bench.h"
#include "minigames/tug_of_war/pull_game_ui.h"

using namespace tenfold;

namespace {

void TugFrame(benchmark::State& state) {
    engine::Weak<PullGameUI> gauge;
    bench::SceneFrames(state, Stages::pull, static_cast<int>(state.range(0)),
                       [&gauge](bench::SceneBench& b, bool opened) {
                           if (opened || !gauge) gauge = b.world.FindObjectOfType<PullGameUI>();
                           PullGameUI* g = gauge.Get();
                           if (!g || !g->vang || !g->mayChay) return;
                           if (g->vang->anchoredPosition().y < g->mayChay->anchoredPosition().y - 25) {
                               g->OnUIMouseDown();
                               g->OnUIMouseUp();
                           }
                       },
                       {.framesPerOpening = 240, .warmFrames = 300}); // a win takes 5 s of pulling at best
}
BENCHMARK(TugFrame)->Arg(1)->Arg(7)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "tug of war");
}
