#pragma once
// The rectangle of a UI element, laid out inside its parent's rectangle:
//   size            = parent size × (anchorMax − anchorMin) + sizeDelta
//   pivot position  = lerp(anchor corners, pivot) + anchoredPosition (parent's local units)
// Rotation and scale come from the object's transform. Canvas units start at the
// bottom-left of the canvas, y up. The transform's local position mirrors the pivot
// position, so a move written to the transform (a tween, say) is adopted here.
#include <array>
#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class Canvas;

class RectTransform final : public Component {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const;
    Vector2 sizeDelta() const { return sizeDelta_; }
    // Edges relative to the anchor corners: offsetMin bottom-left, offsetMax top-right.
    Vector2 offsetMin() const {
        return anchoredPosition() - Vector2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y};
    }
    Vector2 offsetMax() const {
        return anchoredPosition() + Vector2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
    }

    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);
    // Anchors at the parent's corners and no offsets: the element fills its parent.
    void StretchToParent();

    // Computed in canvas units; cheap enough to ask each time (no cached layout to go stale).
    Vector2 size() const;
    Rect rect() const; // local to the pivot, before rotation and scale
    Affine2 LocalToCanvas() const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> CanvasCorners() const;
    Rect CanvasBounds() const;
    Vector2 CanvasCenter() const;
    bool ContainsCanvasPoint(Vector2 canvasPoint) const;
    std::optional<Vector2> CanvasToLocal(Vector2 canvasPoint) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screenPixels) const;

    // The nearest canvas at or above this element, and the root one that decides the scale.
    Canvas* canvas() const;
    Canvas* rootCanvas() const;
    // The parent's rectangle transform, or none at the top of a canvas.
    RectTransform* parentRect() const;

    // Writes the pivot position into the transform (the world keeps it current each frame).
    void SyncTransform();

    // The same layout against a parent rectangle already known, for top-down walks.
    Vector2 SizeIn(Vector2 parentSize) const {
        return {parentSize.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                parentSize.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    }
    Vector2 PivotPositionIn(Vector2 parentSize, Vector2 parentPivot) const;
    void SyncTransformIn(Vector2 parentSize, Vector2 parentPivot);
    // The mirror write alone, for a walk that computed the pivot position already.
    void WriteMirror(Vector2 pivotPosition);

private:
    void Adopt() const;
    void Changed();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    mutable Vector2 anchoredPosition_;
    // What this component last wrote into the transform; a fresh object sits at zero, so a
    // position given before the rectangle existed (an instantiated template) is adopted.
    mutable Vector3 lastWritten_;
};

// The canvas-space map of any object under a canvas, with or without a rectangle.
Affine2 CanvasAffineOf(const Transform& transform);
// Local rotation and scale of a transform projected onto the canvas plane, plus a translation.
Affine2 LocalAffine(const Transform& transform, Vector2 translation);

} // namespace engine::ui
