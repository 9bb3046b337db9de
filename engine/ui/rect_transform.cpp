/*
 * Works out where UI rectangles lie from their anchors, pivot and size and those of their parents,
 * and maps points between screen, canvas and local space. Sizes and maps are computed on request
 * by climbing the parents up to the root canvas. anchoredPosition_ holds the layout position and
 * the transform's local position mirrors it. lastWritten_ remembers the last mirrored value, which
 * is how Adopt notices a move made directly on the transform. Setters such as SetPivot call Adopt,
 * change their field, then call Changed to write the mirror again.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

// The anchor reference point in the parent's local space (origin at the parent's pivot).
Vector2 AnchorReference(Vector2 aMin, Vector2 aMax, Vector2 pivot, Vector2 parentSize, Vector2 parentPivot) {
    // In a 200 by 100 parent with a centred pivot, the minimum corner is (-100, -50). Both anchors
    // at (1, 1) give (100, 50); anchors stretched from (0, 0) to (1, 1) with a centred pivot give
    // (0, 0).
    const Vector2 parentMin = Mul(parentSize, parentPivot) * -1.0f;
    const Vector2 lo = parentMin + Mul(parentSize, aMin);
    const Vector2 hi = parentMin + Mul(parentSize, aMax);
    return lo + Mul(hi - lo, pivot);
}

bool IsCanvasRoot(const GameObject& go) {
    auto* canvas = go.GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas();
}

} // namespace

Affine2 LocalAffine(const Transform& t, Vector2 translation) {
    const Quaternion q = t.localRotation();
    const Vector3 s = t.localScale();
    if (q.x == 0 && q.y == 0 && q.z == 0)
        return {s.x, 0, 0, s.y, translation.x, translation.y}; // most UI never turns
    // The columns are the turned x and y axes, each scaled, with z dropped. A quarter turn about z
    // with scale (2, 3) gives a = 0, b = 2, c = -3, d = 0.
    const Vector3 right = q * Vector3::Right();
    const Vector3 up = q * Vector3::Up();
    return {right.x * s.x, right.y * s.x, up.x * s.y, up.y * s.y, translation.x, translation.y};
}

Affine2 CanvasAffineOf(const Transform& t) {
    // A rectangle ancestor answers for everything above it; plain transforms on the way add their
    // own local maps. Each step goes to a parent, so the recursion with LocalToCanvas ends.
    if (auto* rt = t.gameObject().GetComponent<RectTransform>()) return rt->LocalToCanvas();
    const Affine2 local = LocalAffine(t, XY(t.localPosition()));
    return t.parent() ? CanvasAffineOf(*t.parent()) * local : local;
}

RectTransform* RectTransform::parentRect() const {
    // Layout stops at the root canvas, even if a rectangle lies above it. A plain transform as
    // direct parent also gives null.
    if (IsCanvasRoot(gameObject())) return nullptr;
    const Transform* parent = transform().parent();
    return parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* c = canvas();
    return c ? c->rootCanvas() : nullptr;
}

void RectTransform::Adopt() const {
    const Vector3 local = transform().localPosition();
    // A root canvas is left out because its position comes from its own size and pivot, not from
    // anchors.
    if (local == lastWritten_ || IsCanvasRoot(gameObject())) return;
    // Someone moved the transform itself: that move wins.
    const RectTransform* parent = parentRect();
    const Vector2 parentSize = parent ? parent->size() : Vector2{};
    const Vector2 parentPivot = parent ? parent->pivot_ : Vector2{};
    // Solves the layout for the offset: with the anchor reference at x = 100, a transform moved to
    // x = 130 gives an anchored x of 30.
    anchoredPosition_ = XY(local) - AnchorReference(anchorMin_, anchorMax_, pivot_, parentSize, parentPivot);
    lastWritten_ = local;
}

Vector2 RectTransform::anchoredPosition() const {
    Adopt();
    return anchoredPosition_;
}

Vector2 RectTransform::PivotPositionIn(Vector2 parentSize, Vector2 parentPivot) const {
    // Reads through anchoredPosition(), not the field, so a direct move of the transform is taken
    // in first.
    return AnchorReference(anchorMin_, anchorMax_, pivot_, parentSize, parentPivot) + anchoredPosition();
}

Vector2 RectTransform::size() const {
    // The root takes its size from the canvas, which ends the climb through the parents' sizes.
    if (IsCanvasRoot(gameObject())) return gameObject().GetComponent<Canvas>()->size();
    const RectTransform* parent = parentRect();
    return SizeIn(parent ? parent->size() : Vector2{});
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    // The origin is the pivot: 100 by 40 with pivot (0.5, 0) gives x = -50, y = 0.
    return {-s.x * pivot_.x, -s.y * pivot_.y, s.x, s.y};
}

Affine2 RectTransform::LocalToCanvas() const {
    // Puts the canvas origin at the root's bottom-left corner. The root's own scale and rotation
    // play no part.
    if (IsCanvasRoot(gameObject())) return Affine2::Translation(Mul(size(), pivot_));
    if (const RectTransform* parent = parentRect())
        return parent->LocalToCanvas() *
               LocalAffine(transform(), PivotPositionIn(parent->size(), parent->pivot_));
    const Transform* above = transform().parent();
    // With no parent rectangle the parent size counts as zero, so anchors have no effect and the
    // anchored position is the plain offset.
    const Affine2 local = LocalAffine(transform(), PivotPositionIn({}, {}));
    return above ? CanvasAffineOf(*above) * local : local;
}

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
    const Affine2 m = LocalToCanvas();
    const Rect r = rect();
    // Bottom-left, top-left, top-right, bottom-right in local space; a rotated element keeps this
    // order but not those places on the canvas.
    return {m.Apply(r.min()), m.Apply({r.x, r.y + r.height}), m.Apply(r.max()),
            m.Apply({r.x + r.width, r.y})};
}

Rect RectTransform::CanvasBounds() const {
    auto corners = CanvasCorners();
    // Starts from a real corner, not from zero, so a rectangle far from the origin isn't stretched
    // to reach it.
    Vector2 lo = corners[0], hi = corners[0];
    for (auto& p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

Vector2 RectTransform::CanvasCenter() const {
    return LocalToCanvas().Apply(rect().center());
}

std::optional<Vector2> RectTransform::CanvasToLocal(Vector2 canvasPoint) const {
    auto inverse = LocalToCanvas().Inverse();
    if (!inverse) return std::nullopt;
    return inverse->Apply(canvasPoint);
}

bool RectTransform::ContainsCanvasPoint(Vector2 canvasPoint) const {
    auto local = CanvasToLocal(canvasPoint);
    // Exact for a rotated element, where CanvasBounds would also take in the empty corners around
    // it.
    return local && rect().Contains(*local);
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPixels) const {
    const Canvas* root = rootCanvas();
    // Without a canvas, screen pixels are taken as canvas units unchanged.
    return CanvasToLocal(root ? root->ScreenToCanvas(screenPixels) : screenPixels);
}

void RectTransform::SyncTransform() {
    const RectTransform* parent = parentRect();
    SyncTransformIn(parent ? parent->size() : Vector2{}, parent ? parent->pivot_ : Vector2{});
}

void RectTransform::SyncTransformIn(Vector2 parentSize, Vector2 parentPivot) {
    Vector2 position;
    if (IsCanvasRoot(gameObject())) {
        position = Mul(size(), pivot_);
    } else {
        Adopt();
        position = PivotPositionIn(parentSize, parentPivot);
    }
    WriteMirror(position);
}

void RectTransform::WriteMirror(Vector2 pivotPosition) {
    const Vector3 now = transform().localPosition();
    // Layout is flat, so the transform keeps its own z.
    const Vector3 local{pivotPosition.x, pivotPosition.y, now.z};
    if (!(now == local)) transform().SetLocalPosition(local);
    // Set even when nothing was written; otherwise Adopt could take the layout's own position for
    // an outside move.
    lastWritten_ = local;
}

void RectTransform::Changed() {
    SyncTransform();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    // A pending outside move must be converted with the old anchors; after the change the same
    // position would give a different offset.
    Adopt();
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Adopt();
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Adopt();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    Adopt();
    pivot_ = v;
    Changed();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    // Without this, the Adopt inside Changed would find the pending move and overwrite the value
    // set here.
    Adopt();
    anchoredPosition_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Adopt();
    sizeDelta_ = v;
    Changed();
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // Moves the minimum edges and leaves the maximum ones in place. With pivot 0.5, raising the
    // offset by 10 shrinks the size by 10 and shifts the pivot by 5, so the far edge stays put.
    const Vector2 offset = v - offsetMin();
    sizeDelta_ = sizeDelta_ - offset;
    anchoredPosition_ = anchoredPosition_ + Mul(offset, Vector2{1, 1} - pivot_);
    Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
    const Vector2 offset = v - offsetMax();
    sizeDelta_ = sizeDelta_ + offset;
    // The pivot's share of the growth keeps the minimum edge still: 10 more with pivot 0.25 shifts
    // the position by 2.5.
    anchoredPosition_ = anchoredPosition_ + Mul(offset, pivot_);
    Changed();
}

void RectTransform::StretchToParent() {
    Adopt();
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {};
    sizeDelta_ = {};
    Changed();
}

} // namespace engine::ui
