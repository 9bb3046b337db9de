// Animation: 100 animators, each with a few states, a transform curve and an event that
// fires twice a second, advanced one frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animation_system.h"
#include "engine/anim/animator.h"
#include "engine/scene/world.h"

using namespace engine;
using namespace engine::anim;

namespace {

// Counts the "Step" events that reach it. The handler captures this, so the component must stay at
// the same address while it is registered.
class Runner : public Component, public AnimationEventReceiver {
public:
    long long steps = 0;
    Runner() {
        RegisterAnimationEvent("Step", [this] { ++steps; });
    }
};

std::shared_ptr<const CompiledController> Controller() {
    AnimatorController c;
    c.AddBool("Move").AddTrigger("Die").AddBool("Punch");
    c.AddState("idle", AnimationClip::Looping(1.0f));
    // One event in each half-second loop gives two a second, or one every 30 frames at 60 frames a
    // second.
    c.AddState("Run",
               AnimationClip::Looping(0.5f)
                   .Event(0.25f, "Step")
                   .Curve("", CurveProperty::LocalPosition, {{0.0f, {0, 0, 0}}, {0.5f, {0, 0.2f, 0}}}));
    c.AddState("Punch", AnimationClip::Once(0.4f));
    c.AddState("Die", AnimationClip::Once(2.0f));
    // The benchmark sets only Move, so a runner goes from idle to Run and stays there; the
    // conditions for Punch and Die are never met.
    c.AddTransition("idle", "Run").If("Move");
    c.AddTransition("Run", "idle").IfNot("Move");
    c.AddTransition("Run", "Punch").If("Punch");
    c.AddTransition("Punch", "Run").ExitTime(1.0f);
    c.AddAnyStateTransition("Die").If("Die");
    return c.Compile();
}

void AnimatorsOneFrame(benchmark::State& state) {
    World world(1);
    // Compiled once, outside the timed loop, and shared read-only by all 100 animators.
    auto controller = Controller();
    std::vector<Runner*> runners;
    for (int i = 0; i < 100; ++i) {
        GameObject* go = world.CreateObject("runner");
        runners.push_back(go->AddComponent<Runner>());
        auto* a = go->AddComponent<Animator>();
        a->SetController(controller);
        a->SetBool("Move", true);
    }
    auto& system = world.System<AnimationSystem>();
    for (auto _ : state) {
        // The clock has to move first, so that the update sees a new frame. Calling the system
        // directly, not stepping the world, keeps other systems out of the timing.
        world.clock.BeginFrame(1.0 / 60);
        system.Update();
    }
    long long steps = 0;
    for (auto* r : runners) steps += r->steps;
    // A total over all iterations, so it grows with the run: 3,000 frames are 50 seconds, about
    // 100 events a runner and 10,000 in all.
    state.counters["events"] = static_cast<double>(steps);
    state.counters["target_us"] = 100;
}
BENCHMARK(AnimatorsOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
