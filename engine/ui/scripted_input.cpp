/*
 * Feeds scripted input to the world's InputSystem; touch positions are converted from canvas to
 * screen coordinates first, and taps by path go to the UI query's Tap instead.
 */
#include "engine/ui/scripted_input.h"

#include <string>

#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_query.h"

namespace engine::ui {

namespace {
input::InputSystem& Input(World& world) {
    return world.System<input::InputSystem>();
}
} // namespace

bool ScriptedInput::Tap(std::string_view path) {
    // The ui:: prefix is needed: a bare Tap would resolve to this member.
    return ui::Tap(world_, path);
}

void ScriptedInput::TouchDown(Vector2 p) {
    auto& in = Input(world_);
    in.InjectPointerDown(in.CanvasToScreen(p));
}

void ScriptedInput::TouchMove(Vector2 p) {
    auto& in = Input(world_);
    in.InjectPointerMove(in.CanvasToScreen(p));
}

void ScriptedInput::TouchUp() {
    Input(world_).InjectPointerUp();
}

void ScriptedInput::TouchUp(Vector2 p) {
    auto& in = Input(world_);
    in.InjectPointerUp(in.CanvasToScreen(p));
}

void ScriptedInput::Joystick(float x, float y) {
    Input(world_).InjectJoystick(x, y);
}

void ScriptedInput::Key(std::string_view key) {
    Input(world_).InjectKey(std::string(key));
}

} // namespace engine::ui
