#pragma once
// How a canvas designed at a reference resolution fits a screen of any size.
// Screen pixels and canvas units both start at the bottom-left corner, y up.
#include "engine/core/math.h"

namespace engine::input {

enum class ScreenMatchMode {
    MatchWidthOrHeight, // blend of width and height matching, by `matchWidthOrHeight`
    Expand,             // the whole reference area stays on screen; the canvas grows on one axis
    Shrink,             // the canvas never exceeds the reference area on either axis
};

struct ScreenScaler {
    Vector2 referenceResolution{1080, 1920};
    // Expand is what the game's own screen formulas assume: a wider screen gets a wider canvas.
    ScreenMatchMode mode = ScreenMatchMode::Expand;
    // 0 matches the width, 1 the height; blended logarithmically so 0.5 is fair to both.
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit. 1 for a degenerate screen or reference.
    float ScaleFactor(Vector2 screenPixels) const;
    Vector2 CanvasSize(Vector2 screenPixels) const { return screenPixels / ScaleFactor(screenPixels); }
    Vector2 ScreenToCanvas(Vector2 pixels, Vector2 screenPixels) const {
        return pixels / ScaleFactor(screenPixels);
    }
    Vector2 CanvasToScreen(Vector2 units, Vector2 screenPixels) const {
        return units * ScaleFactor(screenPixels);
    }
};

} // namespace engine::input
