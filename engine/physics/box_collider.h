#pragma once
#include "engine/physics/collider.h"

namespace engine::physics {

class BoxCollider final : public Collider {
public:
    Vector3 center;                // in the object's own axes, before scale
    Vector3 size = Vector3::One(); // full edge lengths, before scale

protected:
    detail::ShapeDesc Describe(Vector3 lossyScale) const override;
};

} // namespace engine::physics
