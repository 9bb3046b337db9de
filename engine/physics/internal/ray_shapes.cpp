/*
 * Finds where a ray first enters a box, sphere or capsule by solving for the distance directly.
 * RayEnter moves the ray into the shape's own frame, picks the test by Bullet's shape type and
 * turns the normal back to world space. The tests take the shape as centred on the origin. The
 * pose must be a pure rotation and shift, so that a distance found locally also holds in the
 * world.
 */
#include "engine/physics/internal/ray_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics::detail {

namespace {

// The same tolerance as the inside test: a ray starting this close to a surface starts on it.
constexpr float ON_SURFACE = 1e-5f;

struct Local {
    btVector3 from, dir;
};

// Cuts the ray against three slabs: it is in the box from the latest near crossing to the earliest
// far one. With h.x = 1, from.x = -3 and dir.x = 1, near is 2 and far is 4.
std::optional<RayEntry> Box(const btBoxShape& box, const Local& r, float length) {
    const btVector3 h = box.getHalfExtentsWithMargin();
    float enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT;
    int axis = 0;
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(r.dir[i]) < 1e-12f) {
            // Parallel to this pair of faces: inside the slab or never.
            if (std::fabs(r.from[i]) > h[i]) return std::nullopt;
            continue;
        }
        const float inverse = 1.0f / r.dir[i];
        float near = (-h[i] - r.from[i]) * inverse, far = (h[i] - r.from[i]) * inverse;
        if (near > far) std::swap(near, far);
        if (near > enter) {
            enter = near;
            axis = i;
        }
        leave = std::min(leave, far);
    }
    // A start inside makes enter negative, and a start on a face heading out makes leave about
    // zero; both count as no entry.
    if (enter > leave || enter < -ON_SURFACE || leave <= ON_SURFACE || enter > length) return std::nullopt;
    btVector3 normal(0, 0, 0);
    normal[axis] = r.dir[axis] > 0 ? -1.0f : 1.0f;
    return RayEntry{std::max(enter, 0.0f), normal};
}

// The nearer root of |from + t dir - centre| = radius where the ray enters the sphere.
std::optional<float> SphereEnter(const btVector3& from, const btVector3& dir, float radius) {
    // Capsule passes a flattened dir shorter than unit, so a stays in the formula and t still
    // measures along the full ray: from (-3, 0, 0), dir (0.6, 0, 0) and radius 1 give t = 3.33.
    const float b = from.dot(dir);
    const float c = from.length2() - radius * radius;
    const float a = dir.length2();
    const float disc = b * b - a * c;
    // a is zero when the ray runs along the capsule's axis; the caps alone then decide.
    if (disc < 0 || a <= 0) return std::nullopt;
    const float t = (-b - std::sqrt(disc)) / a;
    if (t < -ON_SURFACE || b >= 0) return std::nullopt; // behind, or already leaving
    return std::max(t, 0.0f);
}

std::optional<RayEntry> Sphere(const btSphereShape& sphere, const Local& r, float length) {
    const auto t = SphereEnter(r.from, r.dir, sphere.getRadius());
    if (!t || *t > length) return std::nullopt;
    return RayEntry{*t, (r.from + r.dir * *t).normalized()};
}

std::optional<RayEntry> Capsule(const btCapsuleShape& capsule, const Local& r, float length) {
    const int up = capsule.getUpAxis();
    const float half = capsule.getHalfHeight(), radius = capsule.getRadius();
    std::optional<RayEntry> best;
    auto consider = [&](float t, const btVector3& normal) {
        if (t <= length && (!best || t < best->distance)) best = RayEntry{t, normal};
    };
    // The side: a cylinder round the axis, between the caps.
    btVector3 from = r.from, dir = r.dir;
    from[up] = 0;
    dir[up] = 0;
    if (const auto t = SphereEnter(from, dir, radius)) {
        const float along = r.from[up] + r.dir[up] * *t;
        if (std::fabs(along) <= half) consider(*t, (from + dir * *t).normalized());
    }
    for (float end : {-half, half}) {
        btVector3 centre(0, 0, 0);
        centre[up] = end;
        if (const auto t = SphereEnter(r.from - centre, r.dir, radius)) {
            const btVector3 at = r.from + r.dir * *t;
            // The half of a cap's sphere that faces the middle is buried in the capsule, so an
            // entry there is not on its surface.
            if ((end > 0 && at[up] >= half) || (end < 0 && at[up] <= -half))
                consider(*t, (at - centre).normalized());
        }
    }
    return best;
}

} // namespace

// Keep in step with the switch in RayEnter, where any other type gives the same empty result as a
// miss.
bool HasExactRayTest(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

std::optional<RayEntry> RayEnter(const btCollisionShape& shape, const btTransform& pose,
                                 const btVector3& from, const btVector3& direction, float length) {
    const btMatrix3x3& basis = pose.getBasis();
    // A vector times the matrix applies the transpose, which for a rotation is the inverse.
    const Local local{pose.invXform(from), direction * basis};
    std::optional<RayEntry> entry;
    switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
        entry = Box(static_cast<const btBoxShape&>(shape), local, length);
        break;
    case SPHERE_SHAPE_PROXYTYPE:
        entry = Sphere(static_cast<const btSphereShape&>(shape), local, length);
        break;
    case CAPSULE_SHAPE_PROXYTYPE:
        entry = Capsule(static_cast<const btCapsuleShape&>(shape), local, length);
        break;
    default:
        break;
    }
    if (entry) entry->normal = basis * entry->normal;
    return entry;
}

} // namespace engine::physics::detail
