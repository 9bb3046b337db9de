#pragma once
// Fits a fixed-aspect content area (the phone screen the game sees) into a window of any
// size: scaled to fit, centred, the rest left as bars. Window pixels have their origin at
// the top left, y down; content pixels too.
#include "engine/core/math.h"

namespace engine::render {

struct Letterbox {
    int x = 0, y = 0;          // top-left corner of the content in window pixels
    int width = 0, height = 0; // content size in window pixels
    float scale = 1.0f;        // window pixels per content pixel
    float contentWidth = 0, contentHeight = 0;

    static Letterbox Fit(int windowWidth, int windowHeight, float contentWidth, float contentHeight);

    bool Contains(Vector2 windowPixel) const;
    // Window pixels to content pixels and back. Points in the bars map outside the content.
    Vector2 WindowToContent(Vector2 windowPixel) const;
    Vector2 ContentToWindow(Vector2 contentPixel) const;
    // The content's rectangle for glViewport, whose origin is the bottom left.
    int GlViewportY(int windowHeight) const { return windowHeight - y - height; }
};

} // namespace engine::render
