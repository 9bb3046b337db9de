/*
 * Opens the window and renderer for a session, then loops until the session ends or the window
 * closes. A pass of the loop handles the waiting events, turns the elapsed wall time into a number
 * of game frames, steps the session that many times and draws once. Keys go straight to the input
 * system, while pointer events pass through the router, which hands them to the ad overlay or to
 * the game. The game's screen size is set before the loop from the requested window size, and
 * drawing then fits it to the current drawable.
 */
#include "app/window_run.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "app/game_session.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/platform/ad_overlay.h"
#include "engine/platform/event_pump.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/sdl_audio_backend.h"
#include "engine/platform/wall_clock.h"
#include "engine/platform/window.h"
#include "engine/render/world_drawer.h"
#include "engine/scene/screen.h"
#include "pictures/sprite_pictures.h"

namespace tenfold {

namespace {

using engine::Vector2;
using engine::platform::WindowEventKind;

// When the device does not open, the backend is dropped here and the audio system keeps the one it
// had.
void StartSound(engine::World& world) {
    auto backend = std::make_unique<engine::platform::SdlAudioBackend>();
    // Opened here first, so a missing device costs one information line and no warning.
    if (backend->Open(engine::audio::SAMPLE_RATE, 2))
        world.System<engine::audio::AudioSystem>().SetBackend(std::move(backend));
}

} // namespace

PointerRouter::PointerRouter(engine::input::InputSystem& input, engine::platform::AdOverlay& overlay)
    : input_(input), overlay_(overlay) {}

void PointerRouter::Handle(const engine::platform::WindowEvent& e, const engine::render::Letterbox& content) {
    const Vector2 screen = input_.screenSize();
    Vector2 p = content.WindowToContent(e.pixel);
    // Dragged past the edge, the finger stays on the screen's border.
    p.x = engine::mathf::Clamp(p.x, 0, screen.x);
    p.y = engine::mathf::Clamp(p.y, 0, screen.y);
    // Flips the vertical axis: on a screen 1920 high, a point 1900 below the top lies 20 above the
    // bottom.
    const Vector2 pixel{p.x, screen.y - p.y};
    const Vector2 canvas = input_.ScreenToCanvas(pixel);
    const Vector2 canvasSize = input_.referenceScaler.CanvasSize(screen);
    if (overlay_.active()) {
        // A press the game saw before the ad came up is released where it was.
        if (gameHeld_) {
            input_.InjectPointerUp();
            // Cleared so the release is sent once; the finger's real release later goes to the
            // overlay.
            gameHeld_ = false;
        }
        if (e.kind == WindowEventKind::PointerDown)
            overlay_.PointerDown(canvas, canvasSize);
        else if (e.kind == WindowEventKind::PointerUp)
            overlay_.PointerUp(canvas, canvasSize);
        // Moves are dropped while an ad is up, and nothing below runs, so no new press can reach
        // the game.
        return;
    }
    switch (e.kind) {
    case WindowEventKind::PointerDown:
        // Tests the raw window pixel, because the clamped point would seem to lie inside even for
        // a press in the bars.
        if (!content.Contains(e.pixel)) return; // a press in the bars is no touch
        // Leaving before gameHeld_ is set keeps the later moves and the release of this press from
        // the game as well.
        if (overlay_.TakesPress(canvas, canvasSize)) return;
        gameHeld_ = true;
        input_.InjectPointerDown(pixel);
        break;
    case WindowEventKind::PointerMove:
        // Without a held press this is a hovering mouse or a finger the game never got, so it is
        // ignored.
        if (gameHeld_) input_.InjectPointerMove(pixel);
        break;
    case WindowEventKind::PointerUp:
        // A release in the bars still counts and lands on the clamped border point, so a press
        // cannot stay stuck.
        if (gameHeld_) input_.InjectPointerUp(pixel);
        gameHeld_ = false;
        break;
    default:
        break;
    }
}

engine::Vector2 GameViewSize(int windowWidth, int windowHeight) {
    // A window wider than a phone shows the phone's view between bars; a taller one
    // is a taller phone, as wide as the reference canvas.
    if (windowWidth <= 0 || windowHeight <= 0) return {1080, 1920};
    // A 720x1600 window gives 1080 * 1600 / 720 = 2400, which is kept; 1280x720 gives 608, which
    // the next line raises to 1920.
    const float tall =
        std::round(1080.0f * static_cast<float>(windowHeight) / static_cast<float>(windowWidth));
    return {1080, std::max(1920.0f, tall)};
}

bool DisplayAvailable() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable that is set but empty counts as missing.
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

bool RunInWindow(GameSession& session, const WindowRunOptions& options, std::string& error) {
    auto window = engine::platform::Window::Open({options.width, options.height, "Tenfold"}, &error);
    if (!window) return false;
    auto renderer = engine::render::Renderer::Create(window->procLoader(), &error);
    if (!renderer) return false;
    engine::Log::Info("window: " + window->videoDriver() + ", " + renderer->driver());

    engine::World& world = session.world();
    const Vector2 view = GameViewSize(options.width, options.height);
    world.System<engine::Screen>().SetSize(static_cast<int>(view.x), static_cast<int>(view.y));
    auto& input = world.System<engine::input::InputSystem>();
    auto overlay = std::make_shared<engine::platform::AdOverlay>(session.services(), world.clock);
    session.services().ads().SetPresenter(overlay);
    StartSound(world);

    engine::render::WorldDrawer drawer(*renderer, SpritePictures());
    engine::platform::EventPump pump(*window);
    engine::platform::FramePacer pacer;
    engine::platform::WallClock wall;
    PointerRouter pointer(input, *overlay);
    bool shotPending = !options.screenshot.empty();
    bool ok = true;
    // Read after the setup, so the time spent opening the window and renderer is not played back
    // as game frames.
    double last = wall.Now();

    for (bool running = true; running;) {
        for (const auto& e : pump.Poll()) {
            switch (e.kind) {
            case WindowEventKind::Quit:
                engine::Log::Info("run: window closed");
                world.Quit();
                session.Stop();
                // Leaves the switch but not the event loop: the remaining events are still
                // handled, then the check below skips stepping and drawing.
                running = false;
                break;
            case WindowEventKind::Background:
                session.services().device().Pause();
                break;
            case WindowEventKind::Foreground:
                session.services().device().Resume();
                break;
            case WindowEventKind::KeyDown:
                input.InjectKeyDown(e.key);
                break;
            case WindowEventKind::KeyUp:
                input.InjectKeyUp(e.key);
                break;
            default:
                // The drawer's own letterbox is passed, so touches and picture share one mapping.
                pointer.Handle(e, drawer.content());
                break;
            }
        }
        if (!running) break;

        const double now = wall.Now();
        // May be zero when too little time has passed; the pass then neither steps nor draws, and
        // goes on to sleep.
        const int frames = pacer.Advance(now - last, world.clock.FrameSeconds());
        last = now;
        // Once the session reports its end, the rest of the batch is dropped.
        for (int i = 0; i < frames && running; ++i) running = session.Frame(world.clock.FrameSeconds());

        // The last frame of a run is drawn too: a screenshot may be due on it.
        if (frames > 0 && !pump.minimized()) {
            int w = 0, h = 0;
            window->DrawableSize(w, h);
            drawer.Draw(world, w, h, input.screenSize(), [&](engine::render::FlatDrawList& list, float ppu) {
                overlay->Draw(list, renderer->rasterizer(), ppu);
            });
            if (shotPending && world.clock.unscaledTime() >= options.screenshotAt) {
                // Cleared before writing, so a failed write is not tried again on the next draw
                // and is not reported below as a run that ended early.
                shotPending = false;
                // The pixels are read before the frame ends and the buffers swap, while the
                // picture just drawn is still there.
                if (!engine::render::WritePng(options.screenshot, renderer->ReadPixels())) {
                    error = "cannot write the screenshot " + options.screenshot.string();
                    // The run goes on after a failed write; the failure is returned when it ends.
                    ok = false;
                } else {
                    engine::Log::Info("window: screenshot " + options.screenshot.string());
                }
            }
            renderer->EndFrame();
            window->Swap();
        }
        if (running)
            engine::platform::WallClock::SleepFor(pacer.SecondsToNextFrame(world.clock.FrameSeconds()));
    }
    // This loop alone feeds and draws the overlay, so it is detached once the loop is over. The
    // early returns above happen before it is attached.
    session.services().ads().SetPresenter(nullptr);
    // Reached when the run stops at 45 s with a screenshot due at 60 s, or when the window stayed
    // minimized from the due time to the end, since the shot is taken while drawing.
    if (ok && shotPending) {
        error =
            "the run ended before --at " + std::to_string(options.screenshotAt) + " s; no screenshot taken";
        ok = false;
    }
    return ok;
}

} // namespace tenfold
