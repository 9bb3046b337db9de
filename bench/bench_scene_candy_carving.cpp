// Scenes: one simulated frame of candy carving, everything but drawing, with every fragment
// of the sheet still attached (the heaviest moment: every block a body and a collider) and a
// finger held on the sheet, at candy level 0 (the circle) and 2 (the star). The finger rests
// on the sheet's rim, past the last block, so nothing breaks and the frame stays the same.
#include "bench/scene_bench.h"
#include "engine/input/input_system.h"
#include "minigames/candy_carving/candy_soilder.h"

using namespace tenfold;

namespace {

void CandyFrame(benchmark::State& state) {
    bench::SceneFrames(state, Stages::candy, static_cast<int>(state.range(0)),
                       [](bench::SceneBench& b, bool opened) {
                           if (!opened) return;
                           auto& input = b.world.System<engine::input::InputSystem>();
                           input.InjectPointerDown({20, 20}); // held, over nothing to carve
                       },
                       {.framesPerOpening = 1200, .warmFrames = 420});
}
BENCHMARK(CandyFrame)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "candy carving");
}
