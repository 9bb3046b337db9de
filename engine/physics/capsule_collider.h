#pragma once
#include "engine/physics/collider.h"

namespace engine::physics {

// A cylinder with round caps along one of the object's axes. A height below twice the
// radius gives a sphere.
class CapsuleCollider final : public Collider {
public:
    enum Axis { X = 0, Y = 1, Z = 2 };

    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f; // caps included
    Axis direction = Y;

protected:
    detail::ShapeDesc Describe(Vector3 lossyScale) const override;
};

} // namespace engine::physics
