#pragma once
// A run in a desktop window: the session's world stepped frame by frame exactly as
// headless, paced to the wall clock and drawn after each batch of frames, with the
// player's mouse, touch and keys, sound, and full-screen ads as overlays.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/render/letterbox.h"

namespace engine::input {
class InputSystem;
}
namespace engine::platform {
class AdOverlay;
struct WindowEvent;
} // namespace engine::platform

namespace tenfold {

class GameSession;

// The game's screen in pixels for a window of this size: 1080 wide, and at least as tall
// as a 9:16 phone, so a wide window letterboxes the phone's view rather than stretching it.
engine::Vector2 GameViewSize(int windowWidth, int windowHeight);

// Between the window and the game: pointer pixels (top-left origin) become the game's
// screen pixels (bottom-left origin) through the letterbox; a press in the bars is no
// touch; while an ad is up its overlay takes every touch, and a press on a banner or MREC
// box is the ad's.
class PointerRouter {
public:
    PointerRouter(engine::input::InputSystem& input, engine::platform::AdOverlay& overlay);
    void Handle(const engine::platform::WindowEvent& e, const engine::render::Letterbox& content);

private:
    engine::input::InputSystem& input_;
    engine::platform::AdOverlay& overlay_;
    bool gameHeld_ = false;
};

struct WindowRunOptions {
    int width = 720, height = 1280;
    std::filesystem::path screenshot; // empty: none
    double screenshotAt = 0;          // seconds of unscaled game time
};

// Whether a window can open here: an X or Wayland display.
bool DisplayAvailable();

// Runs until the session ends or the window closes. False, with the reason in `error`,
// when no window or no renderer comes up, or the screenshot could not be written.
bool RunInWindow(GameSession& session, const WindowRunOptions& options, std::string& error);

} // namespace tenfold
