#pragma once
// Plain 2D geometry of the UI: rectangles and affine maps, in canvas units.
#include <array>
#include <optional>

#include "engine/core/math.h"

namespace engine::ui {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0; // x, y: the bottom-left corner
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Vector2 size() const { return {width, height}; }
    // Edges included: a tap exactly on a border counts.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& o) const {
        return x <= o.x + o.width && o.x <= x + width && y <= o.y + o.height && o.y <= y + height;
    }
    static Rect FromMinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
};

// p -> (a·x + c·y + tx, b·x + d·y + ty)
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // None for a map that squashes the plane (a zero scale): such an element has no area.
    std::optional<Affine2> Inverse() const;
    static Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
};

} // namespace engine::ui
