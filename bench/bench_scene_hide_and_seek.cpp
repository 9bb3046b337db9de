// Scenes: one simulated frame of hide and seek in play, everything but drawing (the hiders'
// navigation, every seeker's patrol and cone of 120 rays with its floor mesh, the shell), at
// level counter 1 (8 hiders, 1 seeker) and at 5, the largest crowd the map holds (20 hiders,
// 4 seekers). The player stands in the middle and escapes every catch, so play goes on.
// ConeSweeps times the cones' sweeps alone (rays and mesh) at each crowd: they must fit
// the frame budget by themselves.
#include "bench/scene_bench.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/vision_cone.h"

using namespace tenfold;

namespace {

// The player cannot lose: a spent escape is given back before every frame.
void KeepPlaying(bench::SceneBench& b, bool) {
    if (auto* player = b.world.FindObjectOfType<HideAndSeekCharacter>()) player->haveBoost = true;
}

void HideFrame(benchmark::State& state) {
    bench::SceneFrames(state, Stages::hideandseek, static_cast<int>(state.range(0)), KeepPlaying,
                       {.framesPerOpening = 1200, .warmFrames = 300});
}
BENCHMARK(HideFrame)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void HideConeSweeps(benchmark::State& state) {
    bench::SceneBench b(Stages::hideandseek, static_cast<int>(state.range(0)));
    b.Open();
    for (int i = 0; i < 400; ++i) {
        KeepPlaying(b, false);
        b.Step();
    }
    std::vector<VisionCone*> cones = b.world.FindObjectsOfType<VisionCone>();
    int frame = 0;
    for (auto _ : state) {
        for (VisionCone* cone : cones) cone->Sweep();
        if (++frame % 30 == 0) { // the seekers walk on, so the rays meet other walls
            state.PauseTiming();
            KeepPlaying(b, false);
            b.Step();
            state.ResumeTiming();
        }
    }
    state.counters["cones"] = static_cast<double>(cones.size());
    state.counters["target_us"] = bench::TARGET_FRAME_US;
}
BENCHMARK(HideConeSweeps)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "hide and seek");
}
