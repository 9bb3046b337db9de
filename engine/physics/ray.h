#pragma once
// A half-line in world space; the camera builds one from a screen point.
#include "engine/core/math.h"

namespace engine::physics {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward(); // normalised by the constructor

    Ray() = default;
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace engine::physics
