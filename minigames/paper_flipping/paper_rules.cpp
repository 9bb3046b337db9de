/*
 * Works out the duel's numbers from its arguments alone, with no state kept between calls.
 * RealScreenSize comes first in the chain: its result feeds the stops, the diagonal, the hit box
 * and the pixel conversion.
 */
#include "minigames/paper_flipping/paper_rules.h"

#include <algorithm>
#include <cmath>

namespace tenfold::paper {

using engine::Vector2;
using engine::Vector3;

static constexpr float RUN_ROW_PULL = 300; // canvas units the outer rows keep off the edges

// Level 1 gives 2 seconds and 0.5, level 5 gives 1.4 and 0.7; the chance stops rising at level 6
// and the time stops falling at level 8.
LevelTuning TuningForLevel(int level) {
    const float steps = static_cast<float>(std::max(level, 1) - 1);
    return {std::max(2.0f - 0.15f * steps, 1.0f), std::min(0.5f + 0.05f * steps, 0.75f)};
}

Vector2 RealScreenSize(Vector2 screen) {
    if (!(screen.x > 0) || !(screen.y > 0)) return REFERENCE_CANVAS;
    // Compared crosswise, so a screen of exactly 9:16 gives the reference size without rounding.
    const float wide = screen.x * REFERENCE_CANVAS.y;
    const float tall = screen.y * REFERENCE_CANVAS.x;
    Vector2 real = REFERENCE_CANVAS;
    if (wide > tall) real.x = screen.x * REFERENCE_CANVAS.y / screen.y;
    if (wide < tall) real.y = screen.y * REFERENCE_CANVAS.x / screen.x;
    return real;
}

std::vector<Vector2> RunStops(Vector2 real, Vector2 marker) {
    std::vector<Vector2> stops;
    // For a 140 marker on 1080 by 1920 the reach is 940 by 1780, which puts the columns at 0, 470
    // and 940 and the rows at 300, 890 and 1480.
    const Vector2 reach = real - marker;
    for (float b : {0.0f, 0.5f, 1.0f})
        for (float a : {0.0f, 0.5f, 1.0f}) {
            float y = b * reach.y;
            if (b == 0.0f) y += RUN_ROW_PULL;
            if (b == 1.0f) y -= RUN_ROW_PULL;
            stops.push_back({a * reach.x, y});
        }
    return stops;
}

std::vector<Vector2> BoosterStops(Vector2 real, Vector2 marker) {
    std::vector<Vector2> stops;
    // Neighbouring stops are a whole marker apart, so only the middle one leaves the marker's
    // centre inside InCentreBox.
    const Vector2 middle = (real - marker) * 0.5f;
    for (float j : {-1.0f, 0.0f, 1.0f})
        for (float i : {-1.0f, 0.0f, 1.0f}) stops.push_back(middle + Vector2{marker.x * i, marker.y * j});
    return stops;
}

float RunDiagonal(Vector2 real, Vector2 marker) {
    return (marker - real).Magnitude();
}

float BoosterDiagonal(Vector2 marker) {
    return 2 * marker.Magnitude();
}

float LegSeconds(float distance, float maxDistance, float timeMoveDiagonalLine) {
    if (!(maxDistance > 0)) return 0;
    return distance / maxDistance * timeMoveDiagonalLine;
}

bool InCentreBox(Vector2 c, Vector2 real, Vector2 marker) {
    const Vector2 half = marker * 0.5f;
    const Vector2 middle = real * 0.5f;
    return c.x >= middle.x - half.x && c.x <= middle.x + half.x && c.y >= middle.y - half.y &&
           c.y <= middle.y + half.y;
}

Vector2 CanvasToScreenPixels(Vector2 canvasPoint, Vector2 screenPixels, Vector2 real) {
    if (!(real.y > 0) || !(screenPixels.y > 0)) return canvasPoint;
    // RealScreenSize keeps the screen's proportions, so one factor serves both axes.
    return canvasPoint * (screenPixels.y / real.y);
}

bool IsTurnedOver(float angleXDegrees) {
    return angleXDegrees >= 85.0f && angleXDegrees <= 95.0f;
}

Vector3 JoltPushDirection(Vector3 s) {
    // The upward part is at least 1 and the sideways part at most 1, so the push leans no more
    // than 45 degrees from vertical.
    const Vector3 sum = Vector3{s.x, std::abs(s.y), s.z} + Vector3{0, 1, 0};
    if (sum.Magnitude() < 1e-5f) return {};
    return sum.Normalized();
}

} // namespace tenfold::paper
