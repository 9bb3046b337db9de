#pragma once
// The shapes pressed into the candy sheet, and the sheet's layout: a disc of square cells, each
// either part of the shape ("inside") or a fragment around it that breaks off ("extra").
// Positions are on the sheet's plane, in metres from its centre (x right, y away from the
// player).
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace tenfold::candy {

inline constexpr float SHEET_RADIUS = 1.6f;
inline constexpr float CELL = 0.2f;

struct CandyShape {
    std::string_view name;
    bool (*contains)(engine::Vector2 point);
};

// Circle, triangle, star, umbrella, square, heart: the order the level counter follows.
const std::vector<CandyShape>& CandyShapes();

struct SheetCell {
    engine::Vector2 position;
    bool inside; // part of the shape
};

// Every cell of the sheet for `shape`, row by row from the player's side.
std::vector<SheetCell> SheetLayout(const CandyShape& shape);

} // namespace tenfold::candy
