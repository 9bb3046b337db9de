/*
 * Moves a content rectangle within a view by drag, coasting, spring and direct setting. Bounds
 * expresses both rectangles in the view's local units, Offset turns them into the correction that
 * closes a gap at an edge, and SetContentPosition makes the actual move and notifies listeners.
 * OnBeginDrag records the starting points that OnDrag measures from; LateUpdate estimates velocity
 * while dragging and, once released, spends it or springs back.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

// How far a drag past the edge actually moves the content: less the further it goes.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    const float sign = overStretch < 0 ? -1.0f : 1.0f;
    // Approaches viewSize but does not reach it: with a view of 1000, being 100 past the edge
    // shows as about 52, and 1000 past as about 355.
    return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target`, as a smooth camera follow would use.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // An elasticity of 0 would otherwise divide by zero below.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // Approximates e^-x; it stays between 0 and 1 for a positive step, so a long frame cannot make
    // the spring diverge.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * exp;
    return target + (change + temp) * exp;
}

} // namespace

RectTransform* ScrollRect::View() const {
    if (auto* v = viewport.Get()) return v;
    return GetComponent<RectTransform>();
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    RectTransform* c = content.Get();
    RectTransform* view = View();
    if (!c || !view) return false;
    viewBounds = view->rect();
    auto inverse = view->LocalToCanvas().Inverse();
    if (!inverse) return false;
    const Affine2 toView = *inverse * c->LocalToCanvas();
    const Rect r = c->rect();
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    // All four corners are needed because rotation can make any of them the extreme.
    for (Vector2 p : {r.min(), r.max(), Vector2{r.x, r.y + r.height}, Vector2{r.x + r.width, r.y}}) {
        const Vector2 q = toView.Apply(p);
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    // Content smaller than the view counts as the view's size, around the content's pivot.
    const Vector2 pivot = c->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float& l = axis ? lo.y : lo.x;
        float& h = axis ? hi.y : hi.x;
        const float excess = (axis ? viewBounds.height : viewBounds.width) - (h - l);
        // Content 60 high in a view of 100 with pivot y 1 has an excess of 40, all added below, so
        // a short list stays at the top.
        if (excess > 0) {
            l -= excess * (axis ? pivot.y : pivot.x);
            h += excess * (1 - (axis ? pivot.y : pivot.x));
        }
    }
    contentBounds = Rect::FromMinMax(lo, hi);
    return true;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
    Rect cb, vb;
    if (movementType == MovementType::Unrestricted || !Bounds(cb, vb)) return {};
    Vector2 offset;
    const Vector2 lo = cb.min() + delta, hi = cb.max() + delta;
    if (horizontal) {
        // The slack of 0.001 keeps rounding from counting as a gap. Content from 10 to 210 in a
        // view from 0 to 100 yields -10, which brings its left edge back.
        if (lo.x > vb.x + 0.001f)
            offset.x = vb.x - lo.x;
        else if (hi.x < vb.x + vb.width - 0.001f)
            offset.x = vb.x + vb.width - hi.x;
    }
    if (vertical) {
        if (lo.y > vb.y + 0.001f)
            offset.y = vb.y - lo.y;
        else if (hi.y < vb.y + vb.height - 0.001f)
            offset.y = vb.y + vb.height - hi.y;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    // A locked axis keeps its current value, and an unchanged position raises no event.
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

Vector2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return {};
    auto axis = [](float contentMin, float contentSize, float viewMin, float viewSize) {
        const float room = contentSize - viewSize;
        if (room <= 0.001f) return viewMin > contentMin + 0.001f ? 1.0f : 0.0f;
        return (viewMin - contentMin) / room;
    };
    return {axis(cb.x, cb.width, vb.x, vb.width), axis(cb.y, cb.height, vb.y, vb.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    Rect cb, vb;
    RectTransform* c = content.Get();
    if (!c || !Bounds(cb, vb)) return;
    const Vector2 wantMin{vb.x - value.x * (cb.width - vb.width), vb.y - value.y * (cb.height - vb.height)};
    SetContentPosition(c->anchoredPosition() + (wantMin - cb.min()));
    velocity_ = {};
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    RectTransform* view = View();
    RectTransform* c = content.Get();
    if (!view || !c) return;
    // From where the finger went down, so the content stays under it past the drag threshold.
    auto local = view->ScreenToLocal(data.pressPosition);
    if (!local) return;
    pointerStart_ = *local;
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* view = View();
    if (!dragging_ || !view || !content.Get()) return;
    auto local = view->ScreenToLocal(data.position);
    if (!local) return;
    // Measured from the drag's start rather than the last event, so earlier clamping or damping
    // does not accumulate.
    Vector2 position = contentStart_ + (*local - pointerStart_);
    const Vector2 offset = Offset(position - content.Get()->anchoredPosition());
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect vb = view->rect();
        // The position already sits at the edge here; subtracting the damped offset lets it out
        // again. Offset -100 in a view of 1000 puts it about 52 past.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vb.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vb.height);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    const float dt = world().clock.unscaledDeltaTime();
    if (!c || dt <= 0) return;
    const Vector2 offset = Offset({});
    Vector2 position = c->anchoredPosition();
    if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            float& p = axis ? position.y : position.x;
            float& v = axis ? velocity_.y : velocity_.x;
            float& spring = axis ? springVelocity_.y : springVelocity_.x;
            const float off = axis ? offset.y : offset.x;
            if (movementType == MovementType::Elastic && off != 0) {
                p = SmoothDamp(p, p + off, spring, elasticity, dt);
                if (std::fabs(spring) < 1) spring = 0;
                v = 0;
            } else if (inertia) {
                // Raising to dt makes the slowdown independent of frame rate: at 0.135, a speed of
                // 1000 is 135 after one second.
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1) v = 0;
                p += v * dt;
            } else {
                v = 0;
            }
        }
        // Coasting may have carried the position past an edge, so it is corrected before it is
        // applied.
        if (movementType == MovementType::Clamped)
            position = position + Offset(position - c->anchoredPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        const Vector2 moved = (c->anchoredPosition() - previousPosition_) / dt;
        // Blends towards the latest speed, about a sixth per frame at 60 frames a second, so one
        // jerky frame does not set the throw.
        velocity_ = velocity_ + (moved - velocity_) * std::min(1.0f, dt * 10);
    }
    // Kept current when not dragging too, or the first frame of a drag would measure a stale jump
    // as speed.
    previousPosition_ = c->anchoredPosition();
}

} // namespace engine::ui
