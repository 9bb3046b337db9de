// Scenes: one simulated frame of the red-light level, everything but drawing (physics,
// navigation, the doll's light cycle, every runner and the shell around them), at level
// counter 1 and at 8, the hardest stage: the longest course with bumpers, slide pads, animals
// and bombs. The player jogs up the course whenever the doll is not about to look.
#include "bench/scene_bench.h"
#include "engine/input/input_system.h"
#include "minigames/red_light_green_light/detector.h"

using namespace tenfold;

namespace {

struct Jog {
    engine::Weak<Detector> doll;
    bool running = false;

    void operator()(bench::SceneBench& bench, bool opened) {
        if (opened) {
            doll = bench.world.FindObjectOfType<Detector>();
            running = false;
        }
        if (!doll) return;
        const bool watched = doll->DetectionLive() || (doll->boxCheckCollider->activeInHierarchy() &&
                                                       doll->DetectionStartsIn() < 0.15);
        if (watched == running) {
            running = !watched;
            bench.world.System<engine::input::InputSystem>().InjectJoystick(0, running ? 0.3f : 0.0f);
        }
    }
};

void RedLightFrame(benchmark::State& state) {
    Jog jog;
    bench::SceneFrames(state, Stages::green, static_cast<int>(state.range(0)),
                       [&jog](bench::SceneBench& b, bool opened) { jog(b, opened); });
}
BENCHMARK(RedLightFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "red light");
}
