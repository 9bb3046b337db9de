// Core workloads: the frame update of 10,000 components, 10,000 looping sequences, and the
// destruction of many objects in one frame.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/scene/world.h"

using namespace engine;

namespace {

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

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
    const double cpuBefore = ThreadCpuSeconds();
    for (auto _ : state) world.Step(1.0 / 60);
    const double cpuSeconds = ThreadCpuSeconds() - cpuBefore;
    long long after = 0;
    for (auto* l : loopers) after += l->resumes;
    const double resumes = static_cast<double>(after - before);
    state.counters["resumes"] = benchmark::Counter(resumes);
    // The frames' whole CPU time (the world's own passes included) over the resumes they made;
    // CPU time, since a busy machine's waits for a core are not the scheduler's.
    state.counters["us_per_resume"] = cpuSeconds * 1e6 / resumes;
    state.counters["target_us_per_resume"] = 0.10;
}
BENCHMARK(SequenceResume)->Unit(benchmark::kMicrosecond);

// Every object destroyed in the same frame, as roots of the scene or as children of one
// parent; the frame that carries the destruction out is timed. The cost per object stays
// flat from 1,000 to 10,000 objects when destruction is linear.
void DestroyInOneFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const bool children = state.range(1) != 0;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        World world(1);
        GameObject* parent = children ? world.CreateObject("parent") : nullptr;
        std::vector<GameObject*> objects;
        for (int i = 0; i < count; ++i) {
            objects.push_back(world.CreateObject("o", parent));
            objects.back()->AddComponent<Counter>();
        }
        world.Step(0.001);
        if (parent)
            world.Destroy(parent);
        else
            for (auto* go : objects) world.Destroy(go);
        state.ResumeTiming();
        const double start = ThreadCpuSeconds();
        world.Step(0.001);
        seconds += ThreadCpuSeconds() - start;
    }
    state.counters["us_per_object"] = seconds * 1e6 / static_cast<double>(state.iterations()) / count;
}
BENCHMARK(DestroyInOneFrame)
    ->ArgNames({"objects", "children"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
