#include "minigames/candy_carving/candy_shapes.h"

#include <algorithm>
#include <cmath>

namespace tenfold::candy {

using engine::Vector2;

static float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Inside the convex polygon whose corners run anticlockwise.
static bool InConvex(const Vector2* corners, int count, Vector2 p) {
    for (int i = 0; i < count; ++i)
        if (Cross(corners[i], corners[(i + 1) % count], p) < 0) return false;
    return true;
}

static bool Circle(Vector2 p) {
    return p.x * p.x + p.y * p.y <= 0.8f * 0.8f;
}

static bool Triangle(Vector2 p) {
    static constexpr Vector2 corners[] = {{-0.95f, -0.65f}, {0.95f, -0.65f}, {0, 0.95f}};
    return InConvex(corners, 3, p);
}

static bool Star(Vector2 p) {
    // A five-pointed star: inside the pentagon core, or inside one of its five points.
    const float r = std::sqrt(p.x * p.x + p.y * p.y);
    if (r > 1.1f) return false;
    const float angle = std::atan2(p.y, p.x) - engine::PI / 2;
    const float sector = 2 * engine::PI / 5;
    float a = std::fmod(angle, sector);
    if (a < 0) a += sector;
    a = std::fabs(a - sector / 2); // 0 between two points, sector/2 on a point
    // Radius of the star's edge at this angle: 1.1 on the points, 0.45 between them.
    const float edge = 0.45f + (1.1f - 0.45f) * (a / (sector / 2));
    return r <= edge;
}

static bool Umbrella(Vector2 p) {
    const bool canopy = p.y >= 0 && p.x * p.x + p.y * p.y <= 1.05f * 1.05f;
    const bool handle = std::fabs(p.x) <= 0.13f && p.y < 0 && p.y >= -0.95f;
    return canopy || handle;
}

static bool Square(Vector2 p) {
    return std::fabs(p.x) <= 0.75f && std::fabs(p.y) <= 0.75f;
}

static bool Heart(Vector2 p) {
    // The classic implicit heart, scaled to the sheet.
    const float x = p.x / 0.95f;
    const float y = p.y / 0.95f + 0.15f;
    const float a = x * x + y * y - 1;
    return a * a * a - x * x * y * y * y <= 0;
}

const std::vector<CandyShape>& CandyShapes() {
    static const std::vector<CandyShape> shapes = {
        {"Circle", Circle},     {"Triangle", Triangle}, {"Star", Star},
        {"Umbrella", Umbrella}, {"Square", Square},     {"Heart", Heart},
    };
    return shapes;
}

std::vector<SheetCell> SheetLayout(const CandyShape& shape) {
    std::vector<SheetCell> cells;
    const int half = static_cast<int>(SHEET_RADIUS / CELL);
    for (int row = -half; row <= half; ++row)
        for (int column = -half; column <= half; ++column) {
            const Vector2 at{static_cast<float>(column) * CELL, static_cast<float>(row) * CELL};
            if (at.x * at.x + at.y * at.y > SHEET_RADIUS * SHEET_RADIUS) continue;
            cells.push_back({at, shape.contains(at)});
        }
    return cells;
}

} // namespace tenfold::candy
