/*
 * Computes one scale from the width and height ratios of screen to reference, taking the smaller,
 * the larger or a blend.
 */
#include "engine/input/screen_scaler.h"

#include <cmath>

namespace engine::input {

float ScreenScaler::ScaleFactor(Vector2 screen) const {
    const Vector2 ref = referenceResolution;
    if (!(screen.x > 0 && screen.y > 0 && ref.x > 0 && ref.y > 0)) return 1.0f;
    const float byWidth = screen.x / ref.x;
    const float byHeight = screen.y / ref.y;
    switch (mode) {
    case ScreenMatchMode::Expand:
        return std::min(byWidth, byHeight);
    case ScreenMatchMode::Shrink:
        return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float match = mathf::Clamp01(matchWidthOrHeight);
    // Ratios of 2 and 0.5 at match 0.5 average to 0 as logarithms, giving scale 1; a plain average
    // would give 1.25.
    const float logScale = mathf::LerpUnclamped(std::log2(byWidth), std::log2(byHeight), match);
    return std::exp2(logScale);
}

} // namespace engine::input
