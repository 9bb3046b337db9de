/*
 * Decides whether two shapes share a point, without finding where or how deeply. ShapesOverlap
 * sorts a pair into one of three tests: two boxes go through separating axes, a box and a round
 * shape through the distance from a segment to the box, and two round shapes through the distance
 * between their segments. Spheres and capsules share one form, a segment with a radius, so neither
 * needs a test of its own. Distances stay squared throughout, and touching counts as overlap in
 * all three.
 */
#include "engine/physics/internal/overlap_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine::physics::detail {

namespace {

// A sphere or capsule: every point within `radius` of the segment p0..p1, in world space.
struct Round {
    // Both ends are the same point for a sphere, which RoundBox relies on to recognise one.
    btVector3 p0, p1;
    float radius;
};

Round RoundOf(const btCollisionShape& shape, const btTransform& pose) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
        return {pose.getOrigin(), pose.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 half(0, 0, 0);
    // Bullet's half height covers the straight part only, without the caps, so these are the
    // centres of the two end spheres.
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    return {pose * -half, pose * half, capsule.getRadius()};
}

// Squared distance between two segments (Ericson, Real-Time Collision Detection 5.1.9).
float SegmentSegment2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    constexpr float EPS = 1e-12f;
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    float s = 0, t = 0;
    if (a <= EPS && e <= EPS) return r.length2();
    if (a <= EPS) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = d1.dot(r);
        if (e <= EPS) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = d1.dot(d2), denom = a * e - b * b;
            // Parallel segments make denom vanish; s = 0 is then as good a start as another, and t
            // follows from it.
            s = denom > EPS ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the nearest point on the second segment, so s must be solved again.
            // With (0,0,0)-(2,0,0) and (3,1,0)-(3,5,0), s clamps from 1.5 to 1, t comes out at
            // -0.25 and becomes 0, s is again 1, and the squared distance is 2.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// Takes p in the box's own frame, centred on the box. Only the overshoot past each face counts, so
// a point inside gives 0; half (1,1,1) and p (3,2,0) give 4 + 1 = 5.
float PointBox2(const btVector3& p, const btVector3& half) {
    float d2 = 0;
    for (int i = 0; i < 3; ++i) {
        const float over = std::fabs(p[i]) - half[i];
        if (over > 0) d2 += over * over;
    }
    return d2;
}

bool RoundBox(const Round& round, const btBoxShape& box, const btTransform& pose) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    const btVector3 p0 = pose.invXform(round.p0), p1 = pose.invXform(round.p1);
    const float r2 = round.radius * round.radius;
    if (PointBox2(p0, half) <= r2 || PointBox2(p1, half) <= r2) return true;
    if (round.p0 == round.p1) return false; // a sphere
    // The distance to a box is convex along the segment: narrow in on its least value.
    float lo = 0, hi = 1;
    // Each pass keeps two thirds of the range, so about 35 passes reach the tolerance. On a tie
    // the least value lies between m1 and m2, so dropping either end is right.
    for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (PointBox2(p0.lerp(p1, m1), half) < PointBox2(p0.lerp(p1, m2), half))
            hi = m2;
        else
            lo = m1;
    }
    return PointBox2(p0.lerp(p1, (lo + hi) / 2), half) <= r2;
}

// Separating axes of two boxes (Gottschalk's fifteen).
bool BoxBox(const btBoxShape& a, const btTransform& poseA, const btBoxShape& b, const btTransform& poseB) {
    const btVector3 ha = a.getHalfExtentsWithMargin(), hb = b.getHalfExtentsWithMargin();
    // B's axes and centre in A's frame.
    const btMatrix3x3 r = poseA.getBasis().transposeTimes(poseB.getBasis());
    const btVector3 t = poseA.getBasis().transpose() * (poseB.getOrigin() - poseA.getOrigin());
    constexpr float PARALLEL = 1e-6f; // keeps near-parallel edges from inventing an axis
    btMatrix3x3 abs;
    // The padding only lengthens the boxes' reach, so rounding errors lean towards overlap. The
    // cross product of parallel edges is nearly zero, and without padding noise could pass for a
    // gap.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) abs[i][j] = std::fabs(r[i][j]) + PARALLEL;
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * abs[i][0] + hb[1] * abs[i][1] + hb[2] * abs[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * abs[0][j] + ha[1] * abs[1][j] + ha[2] * abs[2][j];
        const float along = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(along) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is A's edge i crossed with B's edge j. It is not normalized, but the reach
            // and the distance scale alike, so the comparison holds.
            const float ra = ha[i1] * abs[i2][j] + ha[i2] * abs[i1][j];
            const float rb = hb[j1] * abs[i][j2] + hb[j2] * abs[i][j1];
            const float along = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(along) > ra + rb) return false;
        }
    }
    return true;
}

bool IsBox(const btCollisionShape& s) {
    return s.getShapeType() == BOX_SHAPE_PROXYTYPE;
}

} // namespace

bool HasExactOverlapTest(const btCollisionShape& shape) {
    const int type = shape.getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE || type == CAPSULE_SHAPE_PROXYTYPE;
}

// Both shapes must pass HasExactOverlapTest first: whatever is neither box nor sphere is cast to a
// capsule.
bool ShapesOverlap(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                   const btTransform& poseB) {
    if (IsBox(a) && IsBox(b))
        return BoxBox(static_cast<const btBoxShape&>(a), poseA, static_cast<const btBoxShape&>(b), poseB);
    if (IsBox(a)) return RoundBox(RoundOf(b, poseB), static_cast<const btBoxShape&>(a), poseA);
    if (IsBox(b)) return RoundBox(RoundOf(a, poseA), static_cast<const btBoxShape&>(b), poseB);
    const Round ra = RoundOf(a, poseA), rb = RoundOf(b, poseB);
    const float reach = ra.radius + rb.radius;
    return SegmentSegment2(ra.p0, ra.p1, rb.p0, rb.p1) <= reach * reach;
}

} // namespace engine::physics::detail
