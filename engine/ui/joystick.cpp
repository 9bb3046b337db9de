/*
 * Turns touches into input: a stick drives a named axis, and a button holds a virtual one. A press
 * claims the stick through pointerId_, Follow turns finger positions into axis values, and Release
 * zeroes the axis and frees the stick. The value lives in the input system, so value() and the
 * handle read it back from there.
 */
#include "engine/ui/joystick.h"

#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
input::InputSystem& Input(const Component& c) {
    return c.world().System<input::InputSystem>();
}
} // namespace

Vector2 Joystick::value() const {
    return Input(*this).JoystickAxis(axisName);
}

float Joystick::Radius() const {
    auto* bg = background.Get();
    const Vector2 size = bg ? bg->size() : GetComponent<RectTransform>()->size();
    // The shorter side decides: a 200 by 120 background with handleRange 1 gives 60. A negative
    // range ends as 0, which Follow rejects.
    return std::max(0.0f, std::min(size.x, size.y) * 0.5f * handleRange);
}

void Joystick::Start() {
    if (auto* bg = background.Get()) {
        // Recorded before any press can move the background; Release goes back to it only once
        // rested_ is set.
        restPosition_ = bg->anchoredPosition();
        rested_ = true;
        if (hideWhenReleased) bg->gameObject().SetActive(false);
    }
}

void Joystick::OnPointerDown(PointerEventData& data) {
    if (held()) return; // one finger steers
    pointerId_ = data.pointerId;
    auto* bg = background.Get();
    auto* area = GetComponent<RectTransform>();
    if (bg && dynamic && area) {
        if (hideWhenReleased) bg->gameObject().SetActive(true);
        // Centre the background on the finger, in its parent's units.
        RectTransform* parent = bg->parentRect();
        auto atFinger = parent ? parent->ScreenToLocal(data.position) : std::nullopt;
        auto centreNow = parent ? parent->CanvasToLocal(bg->CanvasCenter()) : std::nullopt;
        // Shifting by the difference works for any pivot or anchors. A finger at (50, 20) and a
        // centre at (30, 20) move the background 20 to the right.
        if (atFinger && centreNow) bg->SetAnchoredPosition(bg->anchoredPosition() + (*atFinger - *centreNow));
    }
    // A background just centred on the finger gives zero here; a fixed one steers from the press
    // itself.
    Follow(data.position);
}

void Joystick::OnInitializePotentialDrag(PointerEventData& data) {
    // The event system then begins the drag on the first move, so small movements steer too.
    data.useDragThreshold = false;
}

void Joystick::OnDrag(PointerEventData& data) {
    if (data.pointerId == pointerId_) Follow(data.position);
}

void Joystick::OnPointerUp(PointerEventData& data) {
    if (data.pointerId == pointerId_) Release();
}

void Joystick::OnDisable() {
    // A disabled component gets no pointer-up, so without this the axis would keep its last value.
    if (held()) Release();
}

void Joystick::Follow(Vector2 screenPixels) {
    auto* bg = background.Get();
    RectTransform* frame = bg ? bg : GetComponent<RectTransform>();
    auto local = frame ? frame->ScreenToLocal(screenPixels) : std::nullopt;
    const float radius = Radius();
    // With no usable frame or radius the axis keeps its value, and the division below never sees
    // zero.
    if (!local || radius <= 0) return;
    Vector2 output = (*local - frame->rect().center()) / radius;
    // With radius 60, a finger 90 to the right gives 1.5, cut to 1. The dead zone zeroes short
    // outputs but doesn't rescale longer ones.
    if (output.Magnitude() > 1) output = output.Normalized();
    if (output.Magnitude() < deadZone) output = {};
    Input(*this).SetJoystickAxis(axisName, output);
}

void Joystick::Release() {
    pointerId_ = -1;
    Input(*this).SetJoystickAxis(axisName, {});
    if (auto* bg = background.Get(); bg && rested_) {
        bg->SetAnchoredPosition(restPosition_);
        if (hideWhenReleased) bg->gameObject().SetActive(false);
    }
}

void Joystick::LateUpdate() {
    // The handle shows the axis, whoever set it: a finger here or an injected output.
    auto* h = handle.Get();
    if (!h) return;
    const Vector2 target = value() * Radius();
    // Writing only on a difference spares the handle a layout sync in frames where nothing moved.
    if (!(h->anchoredPosition() == target)) h->SetAnchoredPosition(target);
}

void OnScreenButton::OnPointerDown(PointerEventData&) {
    held_ = true;
    world().System<input::InputSystem>().SetVirtualButton(buttonName, true);
}

void OnScreenButton::OnPointerUp(PointerEventData&) {
    held_ = false;
    world().System<input::InputSystem>().SetVirtualButton(buttonName, false);
}

void OnScreenButton::OnDisable() {
    // The release event won't reach a disabled button, so a held one lets go here.
    if (held_) world().System<input::InputSystem>().SetVirtualButton(buttonName, false);
    held_ = false;
}

} // namespace engine::ui
