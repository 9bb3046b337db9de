/*
 * Computes the largest centred rectangle of the content's shape that fits the window, then maps
 * points between window and content pixels through that rectangle.
 */
#include "engine/render/letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine::render {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, float contentWidth, float contentHeight) {
    Letterbox box;
    box.contentWidth = contentWidth;
    box.contentHeight = contentHeight;
    // The box returned here has zero width and height, so Contains is false for every point and
    // WindowToContent gives zero.
    if (windowWidth <= 0 || windowHeight <= 0 || contentWidth <= 0 || contentHeight <= 0) return box;
    // The tighter axis decides: 400 x 800 content in a 1000 x 800 window gives min(2.5, 1) = 1, a
    // width of 400 and x = 300.
    box.scale = std::min(windowWidth / contentWidth, windowHeight / contentHeight);
    // Whole pixels, so the viewport and the pointer mapping agree exactly.
    box.width = std::clamp(static_cast<int>(std::lround(contentWidth * box.scale)), 1, windowWidth);
    box.height = std::clamp(static_cast<int>(std::lround(contentHeight * box.scale)), 1, windowHeight);
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

bool Letterbox::Contains(Vector2 p) const {
    return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
}

Vector2 Letterbox::WindowToContent(Vector2 p) const {
    if (width <= 0 || height <= 0) return {};
    // Divides by the rounded size, not the scale, so the rectangle's edges land exactly on the
    // content's edges.
    return {(p.x - x) * contentWidth / width, (p.y - y) * contentHeight / height};
}

Vector2 Letterbox::ContentToWindow(Vector2 c) const {
    if (contentWidth <= 0 || contentHeight <= 0) return {};
    return {x + c.x * width / contentWidth, y + c.y * height / contentHeight};
}

} // namespace engine::render
