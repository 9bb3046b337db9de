// The shapes of the primitive colliders at the object's scale.
#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"

namespace engine::physics {

namespace {

Vector3 Abs(Vector3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
// Signs are ignored, so a mirrored scale of (-3, 1, 2) gives 3.
float Largest(Vector3 v) {
    return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)});
}

} // namespace

detail::ShapeDesc BoxCollider::Describe(Vector3 lossyScale) const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeKind::Box;
    d.center = Vector3::Scale(center, lossyScale);
    // `size` holds full edges: (2,1,1) at scale (-3,1,1) gives half extents (3, 0.5, 0.5). The
    // centre keeps the sign, so mirroring moves it across.
    d.halfExtents = Abs(Vector3::Scale(size, lossyScale)) * 0.5f;
    return d;
}

detail::ShapeDesc SphereCollider::Describe(Vector3 lossyScale) const {
    detail::ShapeDesc d;
    d.kind = detail::ShapeKind::Sphere;
    d.center = Vector3::Scale(center, lossyScale);
    // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 at (1,4,2)
    // becomes 2.
    d.radius = std::fabs(radius) * Largest(lossyScale);
    return d;
}

detail::ShapeDesc CapsuleCollider::Describe(Vector3 lossyScale) const {
    const float s[3] = {std::fabs(lossyScale.x), std::fabs(lossyScale.y), std::fabs(lossyScale.z)};
    // Keeps the index inside `s` even if `direction` holds a value outside the enum.
    const int axis = std::clamp(static_cast<int>(direction), 0, 2);
    detail::ShapeDesc d;
    d.kind = detail::ShapeKind::Capsule;
    d.axis = static_cast<std::int8_t>(axis);
    d.center = Vector3::Scale(center, lossyScale);
    // The two axes across the capsule's length: for axis 1 these are 2 and 0. At scale (2,3,1) a
    // radius of 0.5 becomes 1 and a height of 2 becomes 6.
    d.radius = std::fabs(radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    d.height = std::fabs(height) * s[axis];
    return d;
}

} // namespace engine::physics
