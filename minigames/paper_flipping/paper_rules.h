#pragma once
// The numbers of the duel, as pure functions: the level tuning, the screen geometry of the
// aim marker, the centre box, the flip read and the direction of the jolt's second push.
// Canvas units are those of the 1080×1920 reference canvas, from the bottom-left corner.
#include <vector>

#include "engine/core/math.h"

namespace tenfold::paper {

inline constexpr engine::Vector2 REFERENCE_CANVAS{1080, 1920};

struct LevelTuning {
    float timeMoveDiagonalLine; // seconds for the marker to cross its whole area diagonally
    float soldierWinPercent;    // chance that a soldier throw is a hit
};
// From the paper level counter (1 on first play; anything lower counts as 1).
LevelTuning TuningForLevel(int level);

// The canvas in reference units on a screen of that many pixels: 1080 wide unless the screen
// is wider than 9:16, 1920 high unless it is narrower. A screen with no size counts as 9:16.
engine::Vector2 RealScreenSize(engine::Vector2 screenPixels);

// The marker's nine stops (its bottom-left corner): a 3×3 grid over the area it can reach,
// the top and bottom rows pulled 300 towards the middle.
std::vector<engine::Vector2> RunStops(engine::Vector2 realScreen, engine::Vector2 markerSize);
// The booster grid: nine stops one marker apart, tight round the centre.
std::vector<engine::Vector2> BoosterStops(engine::Vector2 realScreen, engine::Vector2 markerSize);
// The diagonal the marker's speed is measured against, for either grid.
float RunDiagonal(engine::Vector2 realScreen, engine::Vector2 markerSize);
float BoosterDiagonal(engine::Vector2 markerSize);
// Seconds for a leg of `distance`; 0 for a diagonal of no length.
float LegSeconds(float distance, float maxDistance, float timeMoveDiagonalLine);

// A tap is a hit when the marker's centre lies in the marker-sized box round the screen's
// centre, its edges included.
bool InCentreBox(engine::Vector2 markerCentre, engine::Vector2 realScreen, engine::Vector2 markerSize);
// A canvas point as a screen pixel for the camera's ray.
engine::Vector2 CanvasToScreenPixels(engine::Vector2 canvasPoint, engine::Vector2 screenPixels,
                                     engine::Vector2 realScreen);

// The ground paper counts as turned over when its angle about x lies in 85 … 95 degrees.
bool IsTurnedOver(float angleXDegrees);

// The second push of a jolt: upwards, tilted by a random point `s` of the unit ball; zero
// when the sum is too short to have a direction.
engine::Vector3 JoltPushDirection(engine::Vector3 s);

} // namespace tenfold::paper
