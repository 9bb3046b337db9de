/*
 * Exercises Window, EventPump and the renderer on a real SDL window, opened anew for each test.
 * Most tests queue hand-built SDL events with Push, let EventPump::Poll translate them and compare
 * the kinds, pixels or key names that come out, so the order of pushes is the order of input. The
 * first test instead draws a scene through the window's GL context and reads the pixels back.
 */
#include "engine/platform/window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/platform/event_pump.h"
#include "engine/render/renderer.h"

namespace engine::platform {
namespace {

// A real window on SDL's offscreen driver (set by the test environment), software GL.
struct WindowTest : ::testing::Test {
    std::string error;
    std::unique_ptr<Window> window;
    void SetUp() override {
        window = Window::Open({360, 640, "test"}, &error);
        ASSERT_TRUE(window) << error;
        // Opening a window queues events of its own, which would otherwise be polled along with
        // those the tests push.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    // SDL_PushEvent copies the event into its queue, so the address of a local is enough.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // SDL_Event is a union, so the fields written must match the type: motion and button events
    // have separate layouts. The which argument names the source device, as with
    // SDL_TOUCH_MOUSEID.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x, e.motion.y = y, e.motion.which = which;
        } else {
            e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // Finger positions are fractions of the window from 0 to 1, unlike the mouse's pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x, e.tfinger.y = y;
        return e;
    }
    // Only the keycode and the repeat flag are filled in, not the scancode, so the names must come
    // from the keycode.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    static SDL_Event WindowChange(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = id;
        return e;
    }
    static std::vector<WindowEventKind> Kinds(const std::vector<WindowEvent>& events) {
        std::vector<WindowEventKind> out;
        for (auto& e : events) out.push_back(e.kind);
        return out;
    }
};

TEST_F(WindowTest, ItHasAnEs3ContextThatDrawsALitBoxOverTheBackground) {
    auto renderer = render::Renderer::Create(window->procLoader(), &error);
    ASSERT_TRUE(renderer) << error;
    int w = 0, h = 0;
    window->DrawableSize(w, h);
    // A 360 by 640 window has the same 9:16 shape as the content, so there are no bars and the
    // corner pixel read below shows the background.
    render::Letterbox box = render::Letterbox::Fit(w, h, 1080, 1920);
    render::SceneFrame frame;
    frame.hasCamera = true;
    frame.camera.position = {0, 0, -5};
    frame.lights.push_back({true, {0, -1, 1}, {}, Color::White(), 1.0f, 10});
    frame.meshes.push_back({renderer->meshes().Primitive(render::Primitive::Box),
                            render::ModelMatrix({}, Quaternion::Euler(20, 30, 0), {1, 1, 1}),
                            Color::Hex(0xFF2020)});
    frame.background = Color::Hex(0x2040FF);
    renderer->BeginFrame(w, h, box);
    auto stats = renderer->DrawScene(frame);
    // The pixels are read before EndFrame, while the frame is still open.
    render::Image shot = renderer->ReadPixels();
    renderer->EndFrame();
    EXPECT_EQ(stats.instances, 1);
    ASSERT_EQ(shot.width, w);
    // Four bytes per pixel, row after row. At a width of 360, pixel (2, 2) starts at byte (2 * 360
    // + 2) * 4 = 2888.
    auto pixel = [&](int x, int y) { return &shot.rgba[(static_cast<std::size_t>(y) * w + x) * 4]; };
    const std::uint8_t* centre = pixel(w / 2, h / 2);
    // Bytes 0 and 2 are red and blue. The bounds are loose because lighting changes the shade of
    // the box; the background's red is 32 and its blue 255, well within the corner's bounds.
    EXPECT_GT(centre[0], 120);
    EXPECT_LT(centre[2], 100);
    const std::uint8_t* corner = pixel(2, 2);
    EXPECT_GT(corner[2], 200);
    EXPECT_LT(corner[0], 60);
}

TEST_F(WindowTest, TheMouseDrivesThePointerOnlyWhileItsButtonIsHeld) {
    EventPump pump(*window);
    Push(Mouse(SDL_MOUSEMOTION, 5, 5));
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Mouse(SDL_MOUSEMOTION, 30, 40));
    Push(Mouse(SDL_MOUSEBUTTONUP, 30, 40));
    Push(Mouse(SDL_MOUSEMOTION, 50, 50));
    // Five events went in and three come out: the moves before the press and after the release are
    // dropped.
    auto events = pump.Poll();
    EXPECT_EQ(Kinds(events),
              (std::vector<WindowEventKind>{WindowEventKind::PointerDown, WindowEventKind::PointerMove,
                                            WindowEventKind::PointerUp}));
    EXPECT_EQ(events[0].pixel, (Vector2{10, 20}));
}

TEST_F(WindowTest, OneFingerIsThePointerAndTouchMouseCopiesAreIgnored) {
    EventPump pump(*window);
    Push(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // SDL repeats touches as mouse events under this id. This one lies at the same spot as the
    // first finger, and accepting it would report a second press.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 180, 160, SDL_TOUCH_MOUSEID));
    Push(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f)); // a second finger
    Push(Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f));
    Push(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    auto events = pump.Poll();
    // An assertion that stops the test, since the lines below index into events.
    ASSERT_EQ(Kinds(events),
              (std::vector<WindowEventKind>{WindowEventKind::PointerDown, WindowEventKind::PointerMove,
                                            WindowEventKind::PointerUp}));
    // Fractions times the window size: 0.5 * 360 = 180 and 0.25 * 640 = 160.
    EXPECT_EQ(events[0].pixel, (Vector2{180, 160}));
    EXPECT_EQ(events[2].pixel, (Vector2{180, 320}));
}

TEST_F(WindowTest, KeysArriveByTheInputLayersNamesAndRepeatsAreOnePress) {
    EventPump pump(*window);
    Push(Key(SDL_KEYDOWN, SDLK_SPACE));
    Push(Key(SDL_KEYDOWN, SDLK_SPACE, true));
    Push(Key(SDL_KEYUP, SDLK_SPACE));
    Push(Key(SDL_KEYDOWN, SDLK_p));
    Push(Key(SDL_KEYDOWN, SDLK_LEFT));
    Push(Key(SDL_KEYDOWN, SDLK_w));
    std::vector<std::string> names;
    // Anything other than KeyDown gets a minus sign. The repeated Space adds no entry, and the
    // lowercase SDLK_p comes out as "P".
    for (auto& e : pump.Poll()) names.push_back((e.kind == WindowEventKind::KeyDown ? "+" : "-") + e.key);
    EXPECT_EQ(names, (std::vector<std::string>{"+Space", "-Space", "+P", "+Left", "+W"}));
}

TEST_F(WindowTest, MinimisingOrLosingFocusIsTheBackgroundOnceAndComingBackTheForeground) {
    EventPump pump(*window);
    // Without a window manager focus may never come: losing it then means nothing.
    Push(WindowChange(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_TRUE(pump.Poll().empty());
    // Once focus has been gained, losing it counts. The gain itself reports nothing, as the result
    // below begins with Background.
    Push(WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED));
    Push(WindowChange(SDL_WINDOWEVENT_MINIMIZED));
    Push(WindowChange(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(WindowChange(SDL_WINDOWEVENT_RESTORED));
    Push(WindowChange(SDL_WINDOWEVENT_FOCUS_GAINED));
    // Minimising and the focus loss after it merge into one Background; restoring and regaining
    // focus merge into one Foreground.
    EXPECT_EQ(Kinds(pump.Poll()),
              (std::vector<WindowEventKind>{WindowEventKind::Background, WindowEventKind::Foreground}));
    Push(WindowChange(SDL_WINDOWEVENT_CLOSE));
    EXPECT_EQ(Kinds(pump.Poll()), (std::vector<WindowEventKind>{WindowEventKind::Quit}));
}

} // namespace
} // namespace engine::platform
