#pragma once
// Where a block of text sits against its anchor point, shared by UI texts and world texts.
// Values run row by row, so the column (0 left, 1 centre, 2 right) and the row (0 upper,
// 1 middle, 2 lower) read straight off them.

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

constexpr int AnchorColumn(TextAnchor a) {
    return static_cast<int>(a) % 3;
}
constexpr int AnchorRow(TextAnchor a) {
    return static_cast<int>(a) / 3;
}

} // namespace engine
