// Tweens: 1,000 running tweens (moves, rotations and plain values, endless ping-pong so the
// load stays the same) advanced one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"

using namespace engine;

namespace {

class Gauge : public Component {
public:
    float fill = 0;
};

// Indices run in tens: 0 to 3 become moves, 4 to 6 rotations and 7 to 9 float tweens, so 1,000
// objects give 400, 300 and 300.
void TweensOneFrame(benchmark::State& state) {
    World world(1);
    auto& tweens = tween::Tweens(world);
    std::vector<Gauge*> gauges;
    for (int i = 0; i < 1000; ++i) {
        GameObject* go = world.CreateObject("t");
        tween::Tween t;
        if (i % 10 < 4) {
            t = tween::Move(go->transform(), {1.0f * i, 2, 3}, 1.0f);
        } else if (i % 10 < 7) {
            t = tween::LocalRotate(go->transform(), {0, 180, 0}, 0.5f);
        } else {
            Gauge* g = go->AddComponent<Gauge>();
            gauges.push_back(g);
            // The getter and setter capture the raw component pointer, so the gauge must stay
            // alive for as long as its tween runs.
            t = tweens.To<float>(
                g, [g] { return g->fill; }, [g](float v) { g->fill = v; }, 1.0f, 0.75f);
        }
        // Odd indices ease with OutQuad and even ones with InOutCubic, so both curves are part of
        // the load.
        t.SetLoops(-1, tween::LoopType::Yoyo).SetEase(i % 2 ? tween::Ease::OutQuad : tween::Ease::InOutCubic);
    }
    world.clock.BeginFrame(1.0 / 60);
    tweens.Update(); // every tween begins and reads its start
    for (auto _ : state) {
        world.clock.BeginFrame(1.0 / 60);
        tweens.Update();
    }
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
    state.counters["target_us"] = 100;
    // The first gauge exists from i = 7 on, so front() is valid; reading its fill keeps the
    // written value observable.
    benchmark::DoNotOptimize(gauges.front()->fill);
}
BENCHMARK(TweensOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
