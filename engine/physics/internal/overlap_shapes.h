#pragma once
// Exact overlap tests between boxes, spheres and capsules: all a trigger needs to know, at a
// fraction of what Bullet's general narrow phase spends finding contact points and depths.
#include <btBulletCollisionCommon.h>

namespace engine::physics::detail {

bool HasExactOverlapTest(const btCollisionShape& shape);

// True when the two shapes at their poses share a point (touching counts).
bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB);

} // namespace engine::physics::detail
