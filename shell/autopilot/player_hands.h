#pragma once
// The input a player gives, for scripts and autopilots: taps on UI elements by name or path,
// touches in canvas units, the joystick and keys. Everything goes through the input queue a
// finger's touch takes, so it lands in the next frame exactly as a real touch would.
#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "shell/autopilot/element_lookup.h"

namespace tenfold {

class PlayerHands {
public:
    explicit PlayerHands(engine::World& world) : world_(world), lookup_(world) {}

    // Taps the centre of the visible, interactable element named `path` (or matching the
    // path of names from its end). False, and nothing pressed, when there is none.
    bool Tap(std::string_view path);
    // Whether such an element is there to tap, without tapping it.
    bool CanTap(std::string_view path) const;
    // Whether the element named `path` shows on the screen, as a player's eyes would see.
    bool Sees(std::string_view path) const { return lookup_.IsVisible(path); }
    // The element itself, chosen as engine::ui::FindElement chooses; none when absent.
    engine::GameObject* Find(std::string_view path) const { return lookup_.Find(path); }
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
    mutable ElementLookup lookup_; // the answers are the world's; only the index is kept
};

} // namespace tenfold
