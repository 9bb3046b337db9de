// UI workloads on a home screen sized canvas: ten panels of thirty elements each.
// BENCH.md sets no UI row; the figures are read against the scene frame budget (835 µs).
#include <benchmark/benchmark.h>

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_dump.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_query.h"

using namespace engine;

namespace {

// Reported as a counter beside the timings; no run fails for exceeding it.
constexpr double SCENE_FRAME_BUDGET_US = 835;

void BuildScreen(World& world) {
    auto* canvas = ui::CreateCanvas(world);
    for (int p = 0; p < 10; ++p) {
        auto* panel = ui::CreatePanel(&canvas->gameObject(), "Panel" + std::to_string(p));
        for (int i = 0; i < 10; ++i) {
            // Five columns by two rows, the row coming from integer division: i = 7 is column 2,
            // row 1, so x = 2 * 200 - 400 = 0 and y = 1 * 200 - 100 = 100.
            const Vector2 at{static_cast<float>(i % 5) * 200 - 400, static_cast<float>(i / 5) * 200 - 100};
            auto* button =
                ui::CreateButton(&panel->gameObject(), "Button" + std::to_string(i), {180, 120}, at);
            ui::CreateText(&button->gameObject(), "label", "<color=red>TAP</color> " + std::to_string(i));
            // The icon sits at the same point as the button made just before it, so it is taken
            // out of hit testing and leaves touches to the button.
            ui::CreateImage(&panel->gameObject(), "Icon" + std::to_string(i), {40, 40}, at)->raycastTarget =
                false;
        }
    }
    // One frame runs here so that first-frame work stays out of the measured loops.
    world.Step(1.0 / 60);
}

void UIFrameWithoutInput(benchmark::State& state) {
    World world(1);
    BuildScreen(world);
    for (auto _ : state) world.Step(1.0 / 60); // the transform mirror walks every element
    state.counters["scene_frame_budget_us"] = SCENE_FRAME_BUDGET_US;
}
BENCHMARK(UIFrameWithoutInput)->Unit(benchmark::kMicrosecond);

// The world is not stepped inside the loop, so each pass casts the same point against an unchanged
// screen and only the hit test is timed.
void HitTestOneTouch(benchmark::State& state) {
    World world(1);
    BuildScreen(world);
    auto& events = world.System<ui::EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.Raycast({540, 960}));
    state.counters["scene_frame_budget_us"] = SCENE_FRAME_BUDGET_US;
}
BENCHMARK(HitTestOneTouch)->Unit(benchmark::kMicrosecond);

void TapByPath(benchmark::State& state) {
    World world(1);
    BuildScreen(world);
    // Each pass times the tap together with the frame after it; set it against UIFrameWithoutInput
    // to judge the tap's share. The panel is part of the path because Button4 exists under all ten
    // panels.
    for (auto _ : state) {
        benchmark::DoNotOptimize(ui::Tap(world, "Panel9/Button4"));
        world.Step(1.0 / 60);
    }
}
BENCHMARK(TapByPath)->Unit(benchmark::kMicrosecond);

void DumpTheTree(benchmark::State& state) {
    World world(1);
    BuildScreen(world);
    // Nothing changes between passes, so the same tree is dumped each time.
    for (auto _ : state) benchmark::DoNotOptimize(ui::UIDumpLines(world));
}
BENCHMARK(DumpTheTree)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
