#pragma once
// SDL's events as the window loop needs them: one pointer (the mouse, or the first finger
// down; further fingers are ignored), keys by the input layer's names, the window going
// to the background (minimised or unfocused) and coming back, and quitting.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::platform {

class Window;

enum class WindowEventKind {
    Quit,
    PointerDown,
    PointerMove,
    PointerUp,
    KeyDown,
    KeyUp,
    Background,
    Foreground
};

struct WindowEvent {
    WindowEventKind kind;
    Vector2 pixel;   // pointer events: drawable pixels, origin top left
    std::string key; // key events: "P", "Space", "Left"...
};

class EventPump {
public:
    explicit EventPump(const Window& window) : window_(window) {}
    // Everything SDL has queued since the last call, in order.
    std::vector<WindowEvent> Poll();
    bool minimized() const { return minimized_; }
    bool background() const { return background_; }

private:
    void Background(std::vector<WindowEvent>& out, bool minimized, bool unfocused);
    Vector2 ToDrawable(float windowX, float windowY) const;

    const Window& window_;
    bool mouseHeld_ = false;
    long long finger_ = -1; // the finger that drives the pointer, -1 for none
    bool minimized_ = false, unfocused_ = false, focusedOnce_ = false, background_ = false;
};

// The input layer's name for an SDL key code: "A".."Z", "0".."9", "Space", "Left",
// "Right", "Up", "Down", "Escape", "Return"... Empty for a key without a name.
std::string KeyName(int sdlKeycode);

} // namespace engine::platform
