#pragma once
// The on-screen joystick. This element is the touch area; a press inside it brings the
// `background` under the finger (a dynamic stick) and the `handle` follows the drag
// within `handleRange` of the background's radius. The output, each axis in [-1, 1]
// and never longer than 1, feeds the input axis `axisName`; letting go returns it to
// zero. An output injected into that axis moves the handle the same way. The handle is
// a child of the background, anchored at its centre (CreateJoystick builds it so).
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class RectTransform;

class Joystick final : public Component,
                       public IPointerDownHandler,
                       public IInitializePotentialDragHandler,
                       public IDragHandler,
                       public IPointerUpHandler {
public:
    std::string axisName = "movement";
    Weak<RectTransform> background;
    Weak<RectTransform> handle;
    float handleRange = 1.0f; // share of the background's radius the handle may travel
    float deadZone = 0.0f;    // outputs shorter than this read zero
    bool dynamic = true;      // the background jumps under the finger
    bool hideWhenReleased = false;

    Vector2 value() const;
    float Horizontal() const { return value().x; }
    float Vertical() const { return value().y; }
    bool held() const { return pointerId_ >= 0; }

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Follow(Vector2 screenPixels);
    void Release();
    float Radius() const;

    int pointerId_ = -1;
    Vector2 restPosition_;
    bool rested_ = false;
};

// An on-screen button that feeds a named input button ("Jump") while it is held.
class OnScreenButton final : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    std::string buttonName = "Jump";

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    bool held_ = false;
};

} // namespace engine::ui
