#pragma once
// The result of a ray cast. Pointers stay valid for the rest of the frame.
#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace engine::physics {

class Collider;
class Rigidbody;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;     // unit, facing the ray
    float distance = 0; // metres from the ray's origin
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr; // the body the collider moves with, if any
    Transform* transform = nullptr; // the collider's own transform
};

} // namespace engine::physics
