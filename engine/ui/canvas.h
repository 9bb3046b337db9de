#pragma once
// A screen-space canvas: the root of a UI tree. Its size in canvas units follows the
// screen through its CanvasScaler (without one, a unit is a pixel). Canvases with a
// higher sort order draw, and take touches, above lower ones; a nested canvas joins its
// parent's order unless it overrides the sorting.
#include "engine/core/math.h"
#include "engine/input/screen_scaler.h"
#include "engine/scene/component.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class RectTransform;

class Canvas final : public Component {
public:
    int sortOrder = 0;
    bool overrideSorting = false; // nested canvases only

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The sort order this canvas's elements are drawn with.
    int effectiveSortOrder();
    Vector2 size() const; // canvas units
    Rect canvasRect() const { return {0, 0, size().x, size().y}; }
    float scaleFactor() const; // screen pixels per canvas unit
    Vector2 ScreenToCanvas(Vector2 pixels) const { return pixels / scaleFactor(); }
    Vector2 CanvasToScreen(Vector2 units) const { return units * scaleFactor(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

// Scales its canvas with the screen, from the reference resolution (1080×1920).
class CanvasScaler final : public Component {
public:
    input::ScreenScaler rule;
};

} // namespace engine::ui
