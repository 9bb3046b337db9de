#pragma once
// Bullet shapes from collider descriptions, and the point-inside test ray casts need.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "engine/physics/shape_desc.h"

namespace engine::physics::detail {

struct BuiltShape {
    std::unique_ptr<btCollisionShape> shape; // null for ShapeKind::None or a refused mesh
    std::unique_ptr<btStridingMeshInterface> mesh;
};

BuiltShape BuildShape(const ShapeDesc& desc);

// Boxes, spheres and capsules of one size share one Bullet shape, as Bullet advises: a crowd
// of alike bodies then reads one shape's cache lines in the step, not one set each.
class ShapeCache {
public:
    // The shape for a primitive `desc`, shared with every alike one alive; null for any other kind.
    std::shared_ptr<btCollisionShape> Primitive(const ShapeDesc& desc);

private:
    using Key = std::array<std::uint32_t, 6>; // kind and axis, then the sizes' bits
    std::map<Key, std::weak_ptr<btCollisionShape>> shapes_;
    std::size_t sweepAt_ = 64;
};
// Inertia for `mass`; concave shapes use their bounding box, which Bullet does not do for them.
btVector3 InertiaOf(const btCollisionShape& shape, float mass);
// Strictly inside a solid shape placed at `pose`; surfaces-only shapes contain nothing.
bool ContainsPoint(const btCollisionShape& shape, const btTransform& pose, const btVector3& point);

} // namespace engine::physics::detail
