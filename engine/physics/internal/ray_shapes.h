#pragma once
// Exact ray tests against boxes, spheres and capsules: a few dozen arithmetic steps where
// Bullet's general caster iterates GJK. Other shapes go through Bullet.
#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::physics::detail {

struct RayEntry {
    float distance = 0; // metres from the origin along the ray
    btVector3 normal;   // unit, world space, against the ray
};

bool HasExactRayTest(const btCollisionShape& shape);

// Where a ray from `from` along the unit `direction` first enters the shape at `pose`
// within `length` metres. A ray that starts on the surface and leaves finds nothing; one
// that starts inside is the caller's to leave out.
std::optional<RayEntry> RayEnter(const btCollisionShape& shape, const btTransform& pose,
                                 const btVector3& from, const btVector3& direction, float length);

} // namespace engine::physics::detail
