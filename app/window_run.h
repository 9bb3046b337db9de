#pragma once
// A run in a desktop window: the session's world stepped frame by frame exactly as
// headless, paced to the wall clock and drawn after each batch of frames, with the
// player's mouse, touch and keys, sound, and full-screen ads as overlays.
#include <filesystem>
#include <optional>
#include <string>

namespace tenfold {

class GameSession;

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
