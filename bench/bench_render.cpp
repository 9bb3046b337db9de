// Drawing: one frame at 720x1280 with Mesa's software renderer on two cores, through the
// same drawer the window uses (collect the models, draw, finish, swap). The home screen
// and the first level come from a real session; 300 lit cubes are the reference workload
// that drew at 60 to 105 frames a second on the machines the targets were set on.
// Target: 60 frames a second or more (16.7 ms a frame).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_session.h"
#include "engine/input/input_system.h"
#include "engine/platform/window.h"
#include "engine/render/world_drawer.h"
#include "engine/scene/world.h"
#include "engine/store/settings_store.h"
#include "engine/ui/ui_query.h"
#include "engine/visual/camera.h"
#include "engine/visual/light.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "pictures/sprite_pictures.h"
#include "shell/game_scenes.h"

namespace {

using namespace engine;

constexpr double TARGET_FPS = 60;
constexpr int WARM_UP_FRAMES = 3;

// One window and renderer for the whole program: contexts are costly to make.
struct Screen {
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<render::Renderer> renderer;
    std::unique_ptr<render::WorldDrawer> drawer;
    std::string error;

    static Screen& Get() {
        static Screen screen = [] {
            // Two cores, as the target says; no X server needed.
            setenv("LP_NUM_THREADS", "2", 0);
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            setenv("SDL_AUDIODRIVER", "dummy", 0);
            Screen s;
            s.window = platform::Window::Open({720, 1280, "bench"}, &s.error);
            if (s.window) s.renderer = render::Renderer::Create(s.window->procLoader(), &s.error);
            if (s.renderer)
                s.drawer = std::make_unique<render::WorldDrawer>(*s.renderer, tenfold::SpritePictures());
            return s;
        }();
        return screen;
    }
};

void DrawFrames(benchmark::State& state, World& world) {
    Screen& screen = Screen::Get();
    if (!screen.drawer) {
        state.SkipWithError(("no window: " + screen.error).c_str());
        return;
    }
    const Vector2 size = world.System<input::InputSystem>().screenSize();
    render::FrameStats stats;
    // Warm frames only: the first ones upload meshes, pictures and shaders.
    for (int i = 0; i < WARM_UP_FRAMES; ++i) {
        screen.drawer->Draw(world, 720, 1280, size);
        screen.renderer->gl().Finish();
        screen.renderer->EndFrame();
        screen.window->Swap();
    }
    for (auto _ : state) {
        stats = screen.drawer->Draw(world, 720, 1280, size);
        screen.renderer->gl().Finish(); // the software renderer works behind the calls
        screen.renderer->EndFrame();
        screen.window->Swap();
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["target_fps"] = TARGET_FPS;
    state.counters["draw_calls"] = stats.scene.drawCalls + stats.flat.drawCalls;
    state.counters["instances"] = stats.scene.instances;
}

// A fresh player's run, stepped headless until `ready` holds.
std::unique_ptr<tenfold::GameSession> Session(const std::function<bool(World&)>& ready, double limitSeconds) {
    tenfold::SessionSettings settings;
    settings.dataDir =
        std::filesystem::temp_directory_path() / ("tenfold_bench_render_" + std::to_string(::getpid()));
    std::filesystem::remove_all(settings.dataDir);
    std::filesystem::create_directories(settings.dataDir);
    // Today's daily reward already claimed, so the level opens on the home screen.
    settings.services.localTime = text::DateTime::Parse("2026-12-05 10:00");
    if (auto store = SettingsStore::Open(settings.dataDir / "settings.db"))
        store->SetString("Save_TimeDaily", "2026-12-05 09:00");
    settings.seed = 1;
    std::string error;
    auto session = tenfold::GameSession::Open(std::move(settings), error);
    if (!session) return nullptr;
    World& world = session->world();
    while (!ready(world) && world.clock.unscaledTime() < limitSeconds)
        session->Frame(world.clock.FrameSeconds());
    return ready(world) ? std::move(session) : nullptr;
}

bool HomeShown(World& world) {
    return ui::IsVisible(world, "HomeUI/TapToStartButton");
}

void BM_DrawHomeScreen(benchmark::State& state) {
    auto session = Session(HomeShown, 60);
    if (!session) return state.SkipWithError("the home screen never came up");
    DrawFrames(state, session->world());
}
BENCHMARK(BM_DrawHomeScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawFirstLevelPlaying(benchmark::State& state) {
    auto session = Session(HomeShown, 60);
    if (!session) return state.SkipWithError("the home screen never came up");
    World& world = session->world();
    ui::Tap(world, "TapToStartButton");
    // Past the countdown, into the level.
    const double until = world.clock.unscaledTime() + 5;
    while (world.clock.unscaledTime() < until) session->Frame(world.clock.FrameSeconds());
    DrawFrames(state, world);
}
BENCHMARK(BM_DrawFirstLevelPlaying)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DrawThreeHundredLitCubes(benchmark::State& state) {
    World world(1);
    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 14, -22});
    cam->transform().SetEulerAngles({32, 0, 0});
    cam->AddComponent<visual::Camera>();
    GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<visual::Light>();
    GameObject* floor = visual::CreatePrimitive(world, visual::PrimitiveType::Plane, "Floor");
    floor->transform().SetLocalScale({4, 1, 4});
    for (int i = 0; i < 300; ++i) {
        GameObject* cube = visual::CreatePrimitive(world, visual::PrimitiveType::Box, "Cube");
        cube->transform().SetPosition({static_cast<float>(i % 20) * 1.6f - 15, 0.5f + (i / 100) * 1.2f,
                                       static_cast<float>((i / 20) % 5) * 1.6f - 4});
        cube->transform().SetEulerAngles({0, static_cast<float>(i * 17 % 90), 0});
        cube->GetComponent<visual::MeshRenderer>()->material().SetColor(Color::Hex(i % 3 == 0   ? 0xFF5A5F
                                                                                   : i % 3 == 1 ? 0x3DA5F4
                                                                                                : 0xFFC93C));
    }
    world.Step(1.0 / 60);
    DrawFrames(state, world);
}
BENCHMARK(BM_DrawThreeHundredLitCubes)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
