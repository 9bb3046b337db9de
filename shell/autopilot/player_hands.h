#pragma once
// The input a player gives, for scripts and autopilots: taps on UI elements by name or path,
// touches in canvas units, the joystick and keys. Everything goes through the input queue a
// finger's touch takes, so it lands in the next frame exactly as a real touch would.
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace tenfold {

class PlayerHands {
public:
    explicit PlayerHands(engine::World& world) : world_(world) {}

    // Taps the centre of the visible, interactable element named `path` (or matching the
    // path of names from its end). False, and nothing pressed, when there is none.
    bool Tap(std::string_view path);
    // Whether such an element is there to tap, without tapping it.
    bool CanTap(std::string_view path) const;
    // Touches at points of the 1080×1920 reference canvas; the finger stays down until Up.
    void TouchDown(engine::Vector2 canvasPoint);
    void TouchMove(engine::Vector2 canvasPoint);
    void TouchUp();
    void TouchUp(engine::Vector2 canvasPoint);
    // The on-screen joystick's output, each axis in [-1, 1]; (0, 0) lets go.
    void Joystick(float x, float y);
    // A key pressed and released.
    void Key(std::string_view key);

private:
    engine::World& world_;
};

} // namespace tenfold
