// Core workloads: the frame update of 10,000 components and 10,000 looping sequences.
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"

using namespace engine;

namespace {

class Counter : public Component {
public:
    long long count = 0;

protected:
    void Update() override { ++count; }
};

class Looper : public Component {
public:
    long long resumes = 0;
    Sequence Loop() {
        for (;;) {
            co_await WaitForSeconds(0.1f);
            ++resumes;
        }
    }
};

void FrameUpdate10k(benchmark::State& state) {
    World world(1);
    std::vector<Counter*> counters;
    for (int i = 0; i < 10000; ++i) counters.push_back(world.CreateObject("c")->AddComponent<Counter>());
    world.Step(0.001);
    for (auto _ : state) world.Step(0.001); // below the physics step: the update pass alone
    state.counters["target_us"] = 60;
    benchmark::DoNotOptimize(counters.front()->count);
}
BENCHMARK(FrameUpdate10k)->Unit(benchmark::kMicrosecond);

void SequenceResume(benchmark::State& state) {
    World world(1);
    std::vector<Looper*> loopers;
    for (int i = 0; i < 10000; ++i) {
        auto* l = world.CreateObject("s")->AddComponent<Looper>();
        l->StartSequence(l->Loop());
        loopers.push_back(l);
        if (i % 1667 == 0) world.Step(1.0 / 60); // spread the waits over frames
    }
    long long before = 0;
    for (auto* l : loopers) before += l->resumes;
    for (auto _ : state) world.Step(1.0 / 60);
    long long after = 0;
    for (auto* l : loopers) after += l->resumes;
    double resumes = static_cast<double>(after - before);
    state.counters["resumes"] = benchmark::Counter(resumes);
    state.counters["us_per_resume"] =
        benchmark::Counter(resumes, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["target_us_per_resume"] = 0.15;
}
BENCHMARK(SequenceResume)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
