#pragma once
// The world's input. Events queue up between frames (from the window or injected by
// scripts, autopilots and tests) and PreUpdate applies them in order, so every query
// made during a frame sees the same state:
//   auto& input = world.System<engine::input::InputSystem>();
//   input.InjectPointerDown({540, 960});
//   world.Frame();
//   input.GetMouseButtonDown(0); // true for this frame only
// "Down" and "up" hold for the frame in which the event was applied; a press and a
// release in one frame report both, and the key or pointer is not held afterwards.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/input/screen_scaler.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"

namespace engine::input {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;      // screen pixels
    Vector2 deltaPosition; // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

class InputSystem final : public WorldSystem {
public:
    explicit InputSystem(World& world);

    // The one door for input, applied at the next PreUpdate.
    void Enqueue(InputEvent event);

    // Injection for scripts, autopilots and tests: the same queue as a window's events.
    void InjectPointerDown(Vector2 pixels, int pointerId = 0) {
        Enqueue(InputEvent::PointerDown(pixels, pointerId));
    }
    void InjectPointerMove(Vector2 pixels, int pointerId = 0) {
        Enqueue(InputEvent::PointerMove(pixels, pointerId));
    }
    void InjectPointerUp(Vector2 pixels, int pointerId = 0) {
        Enqueue(InputEvent::PointerUp(pixels, pointerId));
    }
    void InjectPointerUp(int pointerId = 0) { Enqueue(InputEvent::PointerUpInPlace(pointerId)); }
    void InjectKeyDown(std::string key) { Enqueue(InputEvent::KeyDown(std::move(key))); }
    void InjectKeyUp(std::string key) { Enqueue(InputEvent::KeyUp(std::move(key))); }
    // A press and release within one frame.
    void InjectKey(const std::string& key);
    // Sets the on-screen joystick's output directly, as a finger on it would; (0, 0) lets go.
    void InjectJoystick(float x, float y, std::string axis = "movement") {
        Enqueue(InputEvent::Joystick(std::move(axis), {x, y}));
    }

    // While `blocked` answers true (something covers the whole screen, such as a
    // full-screen ad), the game hears no new input: presses, key downs and joystick
    // deflections are dropped when applied; releases still arrive, so nothing stays held.
    void SetBlocker(std::function<bool()> blocked) { blocker_ = std::move(blocked); }
    bool blocked() const { return blocker_ && blocker_(); }

    // Recording and replaying a run's input. The tap hears every event PreUpdate takes from
    // the queue, with the frame it is applied in. With a source, what was queued is dropped
    // (a window's events, scripts, autopilots) and the source's events for the frame are
    // applied in its place.
    using InputTap = std::function<void(std::int64_t frame, const InputEvent& event)>;
    using InputSource = std::function<std::vector<InputEvent>(std::int64_t frame)>;
    void SetTap(InputTap tap) { tap_ = std::move(tap); }
    void SetSource(InputSource source) { source_ = std::move(source); }

    void PreUpdate() override;

    // Pointer and touch. Button 0 is the primary pointer; other buttons never press.
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return primaryPosition_; }
    Vector2 mouseCanvasPosition() const { return ScreenToCanvas(primaryPosition_); }
    int touchCount() const { return static_cast<int>(pointers_.size()); }
    // Touches held this frame or lifted in it, in the order they went down.
    Touch GetTouch(int index) const;
    bool IsPointerDown(int pointerId) const;
    // Last known position of a pointer (held or not), screen pixels.
    Vector2 PointerPosition(int pointerId) const;
    bool KnowsPointer(int pointerId) const;
    // The lowest pointer id neither held nor about to be pressed by a queued event.
    int FreePointerId() const;

    // Keyboard, by key name: "P", "Space", "W", "Left", "Escape"... Letters are case-blind.
    bool GetKeyDown(std::string_view key) const;
    bool GetKey(std::string_view key) const;
    bool GetKeyUp(std::string_view key) const;

    // "movement": the on-screen joystick while it is deflected, else WASD and the arrows,
    // never longer than 1. An unknown axis reads zero with a warning.
    Vector2 GetAxis(std::string_view axis) const;
    // "Horizontal" and "Vertical": the two components of "movement".
    float GetAxisValue(std::string_view axis) const;

    // Named buttons: "Jump" is Space and any on-screen button that feeds it.
    bool GetButtonDown(std::string_view button) const;
    bool GetButton(std::string_view button) const;
    bool GetButtonUp(std::string_view button) const;
    void BindKey(std::string button, std::string key);

    // For on-screen controls, which run inside the frame: applied at once, not queued.
    void SetVirtualButton(const std::string& button, bool held);
    void SetJoystickAxis(const std::string& axis, Vector2 output);
    Vector2 JoystickAxis(std::string_view axis) const;

    // The world's Screen in pixels (headless: the reference canvas itself); setting it here
    // sets it for cameras, canvases and the device too.
    Vector2 screenSize() const { return screen_.size(); }
    void SetScreenSize(Vector2 pixels);
    // Windows count pixels from the top; input counts them from the bottom, like canvases.
    Vector2 FromTopLeftPixels(Vector2 pixels) const { return {pixels.x, screenSize().y - pixels.y}; }
    // The rule behind the canvas units reported here and used by scripts' coordinates.
    ScreenScaler referenceScaler;
    Vector2 ScreenToCanvas(Vector2 pixels) const {
        return referenceScaler.ScreenToCanvas(pixels, screenSize());
    }
    Vector2 CanvasToScreen(Vector2 units) const {
        return referenceScaler.CanvasToScreen(units, screenSize());
    }

    // Pointer events applied this frame, in order; the UI's event system reads them.
    // Pointer-ups carry the position they lifted at.
    const std::vector<InputEvent>& framePointerEvents() const { return framePointerEvents_; }
    std::int64_t frame() const;

private:
    struct Pointer {
        int id = 0;
        bool held = false;
        Vector2 position;
        Vector2 lastFramePosition;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
    };
    struct Button {
        bool held = false;
        std::int64_t downFrame = -1;
        std::int64_t upFrame = -1;
        void Set(bool value, std::int64_t frame);
        bool Down(std::int64_t frame) const { return downFrame == frame; }
        bool Up(std::int64_t frame) const { return upFrame == frame; }
    };

    void Apply(InputEvent& event);
    Pointer* FindPointer(int id);
    const Pointer* FindPointer(int id) const;
    const Button* FindKey(std::string_view key) const;
    Vector2 KeyboardMovement() const;
    void WarnOnce(std::string_view what) const;

    World& world_;
    Screen& screen_;
    std::vector<InputEvent> queue_;
    std::vector<InputEvent> framePointerEvents_;
    std::vector<Pointer> pointers_;
    std::map<int, Vector2> lastPositions_;
    Vector2 primaryPosition_;
    std::map<std::string, Button, std::less<>> keys_;
    std::map<std::string, Button, std::less<>> virtualButtons_;
    std::map<std::string, std::vector<std::string>, std::less<>> bindings_;
    std::map<std::string, Vector2, std::less<>> joysticks_;
    std::int64_t appliedFrame_ = -1;
    mutable std::set<std::string, std::less<>> warned_;
    std::function<bool()> blocker_;
    InputTap tap_;
    InputSource source_;
};

} // namespace engine::input
