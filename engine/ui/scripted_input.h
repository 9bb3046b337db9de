#pragma once
// What a script's input lines do, in one place: taps by name, touches in pixels of the
// 1080×1920 reference canvas, the joystick and keys, all through the input queue a
// player's own input takes. The runner's script input forwards to this.
#include <string_view>

#include "engine/core/math.h"

namespace engine {
class World;
}

namespace engine::ui {

class ScriptedInput {
public:
    explicit ScriptedInput(World& world) : world_(world) {}

    // False (with a warning) when nothing by that name is visible and interactable.
    bool Tap(std::string_view path);
    void TouchDown(Vector2 referencePixels);
    void TouchMove(Vector2 referencePixels);
    // Lifts where the finger last was.
    void TouchUp();
    void TouchUp(Vector2 referencePixels);
    void Joystick(float x, float y);
    // A press and release within one frame.
    void Key(std::string_view key);

private:
    World& world_;
};

} // namespace engine::ui
