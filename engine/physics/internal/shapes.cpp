/*
 * Turns collider descriptions into Bullet shapes, and works out a shape's inertia and whether it
 * holds a point. BuildShape makes a new shape on each call; ShapeCache calls it only when no
 * living shape matches the description, and holds weak pointers so that a shape dies with its last
 * user. Box, sphere and capsule sizes are made positive before Bullet sees them, while mesh scales
 * pass through as given.
 */
#include "engine/physics/internal/shapes.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/physics/internal/convert.h"

namespace engine::physics::detail {

namespace {

// Bullet misbehaves on shapes of zero size; a flat box is still a box.
constexpr float MIN_EXTENT = 1e-4f;

float Positive(float v) {
    return std::max(std::fabs(v), MIN_EXTENT);
}

// height is the whole length, caps included, while Bullet wants only the cylinder between them:
// radius 0.5 and height 2 give 1. With nothing left between the caps the result is a real sphere
// shape, so code that switches on the shape type takes its sphere branch.
std::unique_ptr<btCollisionShape> Capsule(float radius, float height, int axis) {
    radius = Positive(radius);
    const float cylinder = std::max(0.0f, height - 2 * radius);
    if (cylinder <= 0) return std::make_unique<btSphereShape>(radius);
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, cylinder);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, cylinder);
    default:
        return std::make_unique<btCapsuleShape>(radius, cylinder);
    }
}

} // namespace

BuiltShape BuildShape(const ShapeDesc& desc) {
    BuiltShape out;
    switch (desc.kind) {
    case ShapeKind::None:
        break;
    case ShapeKind::Box: {
        const Vector3 h = desc.halfExtents;
        out.shape = std::make_unique<btBoxShape>(btVector3(Positive(h.x), Positive(h.y), Positive(h.z)));
        break;
    }
    case ShapeKind::Sphere:
        out.shape = std::make_unique<btSphereShape>(Positive(desc.radius));
        break;
    case ShapeKind::Capsule:
        out.shape = Capsule(desc.radius, desc.height, desc.axis);
        break;
    case ShapeKind::Mesh: {
        // desc.mesh must be set for both mesh kinds.
        const MeshData& m = *desc.mesh;
        // Bullet reads the collider's own arrays; the state keeps them alive while the shape lives.
        auto array = std::make_unique<btTriangleIndexVertexArray>(
            static_cast<int>(m.indices.size() / 3), const_cast<int*>(m.indices.data()), 3 * sizeof(int),
            static_cast<int>(m.vertices.size()), const_cast<btScalar*>(&m.vertices.data()->x),
            sizeof(Vector3));
        // The shape keeps a bare pointer to the array, so whoever takes out.shape must hold
        // out.mesh for as long.
        auto mesh = std::make_unique<btBvhTriangleMeshShape>(array.get(), true);
        mesh->setLocalScaling(ToBt(desc.scale));
        out.shape = std::move(mesh);
        out.mesh = std::move(array);
        break;
    }
    case ShapeKind::ConvexMesh: {
        const MeshData& m = *desc.mesh;
        // Bullet copies the hull's points, so out.mesh can stay null here.
        auto hull = std::make_unique<btConvexHullShape>(
            &m.vertices.data()->x, static_cast<int>(m.vertices.size()), static_cast<int>(sizeof(Vector3)));
        hull->setLocalScaling(ToBt(desc.scale));
        out.shape = std::move(hull);
        break;
    }
    }
    return out;
}

std::shared_ptr<btCollisionShape> ShapeCache::Primitive(const ShapeDesc& desc) {
    const bool box = desc.kind == ShapeKind::Box;
    if (!box && desc.kind != ShapeKind::Sphere && desc.kind != ShapeKind::Capsule) return {};
    // Only what the shape is built from; bits, so that even a NaN size finds itself.
    const Vector3 h = box ? desc.halfExtents : Vector3{};
    // Sizes a kind does not use go in as zero, so leftovers in them cannot keep alike shapes
    // apart.
    const Key key{static_cast<std::uint32_t>(desc.kind) << 8 | static_cast<std::uint8_t>(desc.axis),
                  std::bit_cast<std::uint32_t>(h.x),
                  std::bit_cast<std::uint32_t>(h.y),
                  std::bit_cast<std::uint32_t>(h.z),
                  box ? 0u : std::bit_cast<std::uint32_t>(desc.radius),
                  desc.kind == ShapeKind::Capsule ? std::bit_cast<std::uint32_t>(desc.height) : 0u};
    // A new key gets an empty slot, whose lock gives null just as a dead shape's does.
    std::weak_ptr<btCollisionShape>& slot = shapes_[key];
    if (std::shared_ptr<btCollisionShape> alive = slot.lock()) return alive;
    std::shared_ptr<btCollisionShape> shape = BuildShape(desc).shape;
    // Filled before the sweep, which would otherwise erase this entry as expired.
    slot = shape;
    if (shapes_.size() >= sweepAt_) {
        // Sizes that come and go (a collider being resized) leave dead entries behind.
        std::erase_if(shapes_, [](const auto& entry) { return entry.second.expired(); });
        // Waiting for the map to double keeps sweeps rare: 40 survivors set the next one at 80
        // entries, 10 leave it at 64.
        sweepAt_ = std::max<std::size_t>(64, 2 * shapes_.size());
    }
    return shape;
}

btVector3 InertiaOf(const btCollisionShape& shape, float mass) {
    btVector3 inertia(0, 0, 0);
    if (!shape.isConcave()) {
        shape.calculateLocalInertia(mass, inertia);
        return inertia;
    }
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 e = hi - lo;
    // The solid box formula, mass / 12 times the other two sides squared and summed: sides 2, 1, 1
    // and mass 12 give (2, 5, 5).
    return btVector3(e.y() * e.y() + e.z() * e.z(), e.x() * e.x() + e.z() * e.z(),
                     e.x() * e.x() + e.y() * e.y()) *
           (mass / 12.0f);
}

bool ContainsPoint(const btCollisionShape& shape, const btTransform& pose, const btVector3& point) {
    // A point on the surface is outside: a probe that starts on the ground still finds it.
    constexpr float INSIDE = 1e-5f;
    const btVector3 local = pose.invXform(point);
    switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: {
        const float r = static_cast<const btSphereShape&>(shape).getRadius();
        return local.length() < r - INSIDE;
    }
    case BOX_SHAPE_PROXYTYPE: {
        const btVector3 h = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        return std::fabs(local.x()) < h.x() - INSIDE && std::fabs(local.y()) < h.y() - INSIDE &&
               std::fabs(local.z()) < h.z() - INSIDE;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
        const auto& c = static_cast<const btCapsuleShape&>(shape);
        const int axis = c.getUpAxis();
        btVector3 onAxis(0, 0, 0);
        // The nearest point on the capsule's middle segment: with half height 1, a point at 1.3 is
        // measured from 1, which makes the caps round.
        onAxis[axis] = std::clamp(local[axis], -c.getHalfHeight(), c.getHalfHeight());
        return (local - onAxis).length() < c.getRadius() - INSIDE;
    }
    case CONVEX_HULL_SHAPE_PROXYTYPE: {
        btGjkEpaSolver2::sResults result;
        // Takes the world-space point and the pose itself, so local is not used here. The distance
        // is negative inside the hull.
        const float d = btGjkEpaSolver2::SignedDistance(point, 0, static_cast<const btConvexShape*>(&shape),
                                                        pose, result);
        return d < -INSIDE;
    }
    default:
        return false;
    }
}

} // namespace engine::physics::detail
