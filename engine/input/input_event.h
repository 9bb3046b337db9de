#pragma once
// One raw input event. A window's events and injected ones are the same records and go
// through the same queue, so scripted and real input cannot behave differently.
#include <string>

#include "engine/core/math.h"

namespace engine::input {

enum class InputEventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Joystick };

struct InputEvent {
    InputEventKind kind = InputEventKind::PointerMove;
    int pointerId = 0;       // 0 is the primary pointer: the mouse, or the first finger
    Vector2 position;        // screen pixels, bottom-left origin
    bool hasPosition = true; // a pointer-up without one lifts where the pointer last was
    std::string name;        // key name, or the joystick's axis name
    Vector2 value;           // joystick output, each axis in [-1, 1]

    static InputEvent PointerDown(Vector2 pixels, int pointerId = 0) {
        return {InputEventKind::PointerDown, pointerId, pixels, true, {}, {}};
    }
    static InputEvent PointerMove(Vector2 pixels, int pointerId = 0) {
        return {InputEventKind::PointerMove, pointerId, pixels, true, {}, {}};
    }
    static InputEvent PointerUp(Vector2 pixels, int pointerId = 0) {
        return {InputEventKind::PointerUp, pointerId, pixels, true, {}, {}};
    }
    static InputEvent PointerUpInPlace(int pointerId = 0) {
        return {InputEventKind::PointerUp, pointerId, {}, false, {}, {}};
    }
    static InputEvent KeyDown(std::string key) {
        return {InputEventKind::KeyDown, 0, {}, false, std::move(key), {}};
    }
    static InputEvent KeyUp(std::string key) {
        return {InputEventKind::KeyUp, 0, {}, false, std::move(key), {}};
    }
    static InputEvent Joystick(std::string axis, Vector2 output) {
        return {InputEventKind::Joystick, 0, {}, false, std::move(axis), output};
    }
};

} // namespace engine::input
