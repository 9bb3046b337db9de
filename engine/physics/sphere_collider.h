#pragma once
#include "engine/physics/collider.h"

namespace engine::physics {

// Scaled by the largest axis of the object's scale: a sphere stays a sphere.
class SphereCollider final : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;

protected:
    detail::ShapeDesc Describe(Vector3 lossyScale) const override;
};

} // namespace engine::physics
