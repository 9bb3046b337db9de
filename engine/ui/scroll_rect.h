#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this element when unset);
// released, the content coasts on its velocity and slows by `decelerationRate` per
// second, and an elastic view springs back inside its bounds. Runs on unscaled time, so
// it keeps working while the game is frozen. The drag hooks are virtual so that a paged
// view can add its own snapping on top.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/geometry.h"
#include "engine/ui/listeners.h"

namespace engine::ui {

class RectTransform;

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    Weak<RectTransform> content;
    Weak<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;   // share of the velocity left after one second
    Listeners<Vector2> onValueChanged; // the normalized position

    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 at the left or bottom end of the content, 1 at the right or top end.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* View() const;
    // Content and view bounds in the view's local units.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // How far the content must move to sit inside the view, if it moved by `delta`.
    Vector2 Offset(Vector2 delta) const;
    void SetContentPosition(Vector2 position);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 springVelocity_;
};

} // namespace engine::ui
