/*
 * Turns a script's wishes into injected input. Taps go through the element lookup, while touches,
 * joystick and keys go straight to the world's input system.
 */
#include "shell/autopilot/player_hands.h"

#include <string>

#include "engine/input/input_system.h"
#include "engine/ui/ui_query.h"

namespace tenfold {

using engine::input::InputSystem;

bool PlayerHands::CanTap(std::string_view path) const {
    engine::GameObject* element = lookup_.Find(path);
    // Find prefers a visible match, so the visibility test fails only when no match is visible.
    return element && engine::ui::IsVisible(*element) && engine::ui::IsInteractable(*element);
}

bool PlayerHands::Tap(std::string_view path) {
    // Checked first so that looking for something that is not there stays quiet.
    if (!CanTap(path)) return false;
    engine::GameObject* target = lookup_.Tappable(path);
    return target && engine::ui::TapElement(world_, *target, path);
}

void PlayerHands::TouchDown(engine::Vector2 canvasPoint) {
    auto& input = world_.System<InputSystem>();
    // Callers give canvas units and the input system takes screen ones, so the point is converted
    // at the moment of the touch.
    input.InjectPointerDown(input.CanvasToScreen(canvasPoint));
}

void PlayerHands::TouchMove(engine::Vector2 canvasPoint) {
    auto& input = world_.System<InputSystem>();
    input.InjectPointerMove(input.CanvasToScreen(canvasPoint));
}

void PlayerHands::TouchUp() {
    // Lifts the finger without naming a point, so there is nothing to convert.
    world_.System<InputSystem>().InjectPointerUp();
}

void PlayerHands::TouchUp(engine::Vector2 canvasPoint) {
    auto& input = world_.System<InputSystem>();
    input.InjectPointerUp(input.CanvasToScreen(canvasPoint));
}

void PlayerHands::Joystick(float x, float y) {
    world_.System<InputSystem>().InjectJoystick(x, y);
}

void PlayerHands::Key(std::string_view key) {
    world_.System<InputSystem>().InjectKey(std::string(key));
}

} // namespace tenfold
