#pragma once
// Bullet shapes from collider descriptions, and the point-inside test ray casts need.
#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/shape_desc.h"

namespace engine::physics::detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape; // null for ShapeKind::None or a refused mesh
    std::unique_ptr<btStridingMeshInterface> mesh;
};

BuiltShape BuildShape(const ShapeDesc& desc);
// Inertia for `mass`; concave shapes use their bounding box, which Bullet does not do for them.
btVector3 InertiaOf(const btCollisionShape& shape, float mass);
// Strictly inside a solid shape placed at `pose`; surfaces-only shapes contain nothing.
bool ContainsPoint(const btCollisionShape& shape, const btTransform& pose, const btVector3& point);

} // namespace engine::physics::detail
