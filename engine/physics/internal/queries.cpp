// Ray casts, overlap tests and the character's sweeps, all filtered per collider.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/internal/backend.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/ray_shapes.h"
#include "engine/physics/internal/shapes.h"
#include "engine/scene/game_object.h"

namespace engine::physics::detail {

namespace {

// Far enough for any scene, near enough for Bullet's float fractions.
constexpr float LONGEST_RAY = 10000.0f;

// Bit n of the mask stands for layer n, so a mask of 4 takes layer 2 alone. The & 31 keeps the
// shift within the 32 bits.
bool InMask(std::uint32_t mask, const Collider& c) {
    return (mask >> (c.gameObject().layer() & 31)) & 1u;
}

// Null when the collider belongs to no body, which is how a hit on bare scenery is reported.
Rigidbody* BodyOf(const Collider& c) {
    const BodyState* b = ColliderStateOf(c).body;
    return b ? b->owner : nullptr;
}

bool Queryable(const btBroadphaseProxy* proxy, bool hitTriggers) {
    const Proxy* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return p && !p->shapeless && (hitTriggers || !p->trigger);
}

// The collider a query touched inside one Bullet object, with the shape and pose it has there.
struct Part {
    // A null collider means that nothing was resolved; shape is then null too and pose is left
    // unset, so check it before reading either.
    Collider* collider = nullptr;
    const btCollisionShape* shape = nullptr;
    btTransform pose;
};

Part PartOf(const btCollisionObject* object, int childIndex) {
    const Proxy* p = ProxyOf(object);
    Part part;
    part.collider = p ? p->Resolve(childIndex) : nullptr;
    if (!part.collider) return part;
    const btCollisionShape* shape = object->getCollisionShape();
    part.pose = object->getWorldTransform();
    // A child's pose is stored relative to the compound, so it is chained onto the object's world
    // pose to bring the shape into world space.
    if (p->children && shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        part.pose = part.pose * compound->getChildTransform(childIndex);
        shape = compound->getChildShape(childIndex);
    }
    part.shape = shape;
    return part;
}

// Gathers ray hits in one of two ways. For the closest hit it keeps a single entry and lowers
// m_closestHitFraction, which lets later candidates be skipped; for all hits it leaves the
// fraction at its starting 1, so a near hit never hides a farther one.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const btVector3& from, std::uint32_t mask, bool hitTriggers, bool all)
        : from_(from), mask_(mask), hitTriggers_(hitTriggers), all_(all) {}

    struct Hit {
        float fraction;
        btVector3 normal;
        Collider* collider;
    };
    std::vector<Hit> hits;

    // The mask is known from the proxy for a single collider, so those it leaves out are never
    // tested; a compound's colliders are masked one by one below.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!Queryable(proxy, hitTriggers_)) return false;
        const Proxy* p = ProxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return p->children || (p->single && InMask(mask_, *p->single));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index in m_triangleIndex. A hit without shape
        // info, such as those RayWalk makes, becomes -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const Part part = PartOf(r.m_collisionObject, child);
        // Returning the fraction unchanged discards the hit and lets the ray carry on to what lies
        // behind.
        if (!part.collider || !InMask(mask_, *part.collider)) return m_closestHitFraction;
        // A ray that starts inside a collider does not report it.
        if (ContainsPoint(*part.shape, part.pose, from_)) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        if (all_) {
            hits.push_back({r.m_hitFraction, normal, part.collider});
            return m_closestHitFraction;
        }
        // assign drops the earlier, farther hit, so the list never holds more than one entry in
        // this mode.
        hits.assign(1, {r.m_hitFraction, normal, part.collider});
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        return r.m_hitFraction;
    }

private:
    btVector3 from_;
    std::uint32_t mask_;
    bool hitTriggers_, all_;
};

class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const btCollisionObject* probe, std::uint32_t mask, bool hitTriggers)
        : probe_(probe), mask_(mask), hitTriggers_(hitTriggers) {}

    std::vector<Collider*> found;

    // The layer mask is not looked at here, since the children of one object may sit on different
    // layers; addSingleResult applies it once the collider is known.
    bool needsCollision(btBroadphaseProxy* proxy) const override { return Queryable(proxy, hitTriggers_); }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points of shapes that are near but still apart, with a positive
        // distance. Exactly 0 is touching and counts.
        if (cp.getDistance() > 0) return 0;
        // The probe may come as either side of the pair, so the other side's object and child
        // index are picked by comparing with it.
        const bool probeIsA = a->getCollisionObject() == probe_;
        const Proxy* p = ProxyOf(probeIsA ? b->getCollisionObject() : a->getCollisionObject());
        Collider* c = p ? p->Resolve(probeIsA ? indexB : indexA) : nullptr;
        // One pair can yield several contact points, and each would otherwise list its collider
        // again.
        if (c && InMask(mask_, *c) && std::find(found.begin(), found.end(), c) == found.end())
            found.push_back(c);
        return 0;
    }

private:
    const btCollisionObject* probe_;
    std::uint32_t mask_;
    bool hitTriggers_;
};

// What stops a character: solid colliders on layers its own layer collides with.
bool Blocks(const btBroadphaseProxy* proxy, const btCollisionObject* self, int layer,
            const PairFilter& filter) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (object == self) return false;
    const Proxy* p = ProxyOf(object);
    return p && !p->shapeless && !p->trigger && filter.LayersCollide(layer, p->layer);
}

// Keeps the first surface that stops a character's sweep. Each accepted hit lowers
// m_closestHitFraction, so only a strictly nearer one replaces it, and of two at the same fraction
// the first reported stays.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const btCollisionObject* self, int layer, const PairFilter& filter,
                   const btVector3& motion)
        : self_(self), layer_(layer), filter_(filter), motion_(motion) {}

    SweepHit hit;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(proxy, self_, layer_, filter_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? r.m_hitNormalLocal
                               : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces it is already leaving or gliding along do not stop it.
        if (normal.dot(motion_) >= 0) return m_closestHitFraction;
        if (r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit.fraction = r.m_hitFraction;
        hit.normal = FromBt(normal.normalized());
        // Despite the member's name, Bullet gives a convex sweep's hit point in world space, so it
        // needs no transform.
        hit.point = FromBt(r.m_hitPointLocal);
        return r.m_hitFraction;
    }

private:
    const btCollisionObject* self_;
    int layer_;
    const PairFilter& filter_;
    btVector3 motion_;
};

// Keeps the one deepest contact and not a sum, so a character wedged into two walls is pushed out
// of the deeper one only.
class PenetrationCollector final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCollector(const btCollisionObject* self, int layer, const PairFilter& filter)
        : self_(self), layer_(layer), filter_(filter) {}

    btVector3 push{0, 0, 0};
    float deepest = 0;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Blocks(proxy, self_, layer_, filter_);
    }

    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float depth = -cp.getDistance();
        // Starting from 0 leaves out points that merely touch or are still apart. Distances of
        // -0.02, -0.05 and 0.01 leave a push 0.05 long.
        if (depth <= deepest) return 0;
        deepest = depth;
        // The normal points from B to A; the character moves along it when it is A.
        const btVector3 away = a->getCollisionObject() == self_ ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        push = away * depth;
        return 0;
    }

private:
    const btCollisionObject* self_;
    int layer_;
    const PairFilter& filter_;
};

} // namespace

namespace {

// Bullet's walk of the broadphase along the ray, with exact tests for the simple shapes that
// make up most scenes and Bullet's own for the rest.
class RayWalk final : public btBroadphaseRayCallback {
public:
    // Expects dir to be of unit length and to to lie length along it from from. The broadphase
    // reads the inverse direction, signs and m_lambda_max to test bounding boxes, so they must be
    // set before rayTest runs.
    RayWalk(RayCollector& collector, const btVector3& from, const btVector3& to, const btVector3& dir,
            float length)
        : collector_(collector), from_(from), to_(to), dir_(dir), length_(length) {
        for (int i = 0; i < 3; ++i) {
            // A ray lying flat on an axis has a zero component there; the large value stands in
            // for the infinity that dividing would give.
            m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1.0f / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0;
        }
        // This limit is a distance along the unit direction, not a fraction from 0 to 1 like those
        // in the collector.
        m_lambda_max = length;
    }

    bool process(const btBroadphaseProxy* proxy) override {
        // Nothing can be nearer than a hit at fraction 0, so the rest is not worth testing.
        if (collector_.m_closestHitFraction == 0) return false;
        if (!collector_.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        const btCollisionShape* shape = object->getCollisionShape();
        if (!HasExactRayTest(*shape)) {
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                            btTransform(btQuaternion::getIdentity(), to_), object, shape,
                                            object->getWorldTransform(), collector_);
            return true;
        }
        const auto entry = RayEnter(*shape, object->getWorldTransform(), from_, dir_, length_);
        if (!entry) return true;
        // The collector works in fractions of the ray: an entry at 2.5 on a ray of 10 becomes
        // 0.25. A ray of no length would divide by zero, so its hit is put at 0.
        const float fraction = length_ > 0 ? entry->distance / length_ : 0;
        // This also leaves out a surface exactly at the far end, since the fraction starts at 1
        // and stays there when all hits are wanted.
        if (fraction >= collector_.m_closestHitFraction) return true;
        // The normal from RayEnter is passed on as a world-space one, hence the true below. No
        // shape info is given, so the collector resolves the collider with index -1.
        btCollisionWorld::LocalRayResult result(object, nullptr, entry->normal, fraction);
        collector_.addSingleResult(result, true);
        return true;
    }

private:
    RayCollector& collector_;
    btVector3 from_, to_, dir_;
    float length_;
};

// Shared by the single and the full ray cast. The direction may have any length; a zero direction
// or a negative distance gives an empty list.
std::vector<RaycastHit> CastRay(btDiscreteDynamicsWorld& world, Vector3 origin, Vector3 direction,
                                float maxDistance, std::uint32_t mask, bool hitTriggers, bool all) {
    const Vector3 dir = direction.Normalized();
    // Written as a negated >= so that a NaN distance is refused too, which a plain < 0 would let
    // through.
    if (dir == Vector3::Zero() || !(maxDistance >= 0)) return {};
    const float length = std::min(maxDistance, LONGEST_RAY);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    RayCollector collector(from, mask, hitTriggers, all);
    // Bullet's default caster misses surfaces within a centimetre of the origin: a ground probe
    // from the feet would find nothing.
    collector.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    RayWalk walk(collector, from, to, ToBt(dir), length);
    world.getBroadphase()->rayTest(from, to, walk);
    // The broadphase visits objects in no useful order, so the hits are put nearest first here;
    // RaycastAll and SurfaceBelow both pass that order on or depend on it.
    std::sort(collector.hits.begin(), collector.hits.end(),
              [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<RaycastHit> out;
    out.reserve(collector.hits.size());
    for (const auto& h : collector.hits) {
        RaycastHit hit;
        // Fractions are of the capped length, not of maxDistance: with an infinite maxDistance,
        // 0.01 means 100 units.
        hit.distance = h.fraction * length;
        hit.point = origin + dir * hit.distance;
        hit.normal = FromBt(h.normal).Normalized();
        hit.collider = h.collider;
        hit.rigidbody = BodyOf(*h.collider);
        hit.transform = &h.collider->transform();
        out.push_back(hit);
    }
    return out;
}

} // namespace

// Asks for the closest hit only, so the list holds one entry at most and the front is the answer.
std::optional<RaycastHit> Backend::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                           std::uint32_t mask, bool hitTriggers) {
    auto hits = CastRay(*dynamics_, origin, direction, maxDistance, mask, hitTriggers, false);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Backend::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                            std::uint32_t mask, bool hitTriggers) {
    return CastRay(*dynamics_, origin, direction, maxDistance, mask, hitTriggers, true);
}

// The probe lives on the stack, is never added to the world and only borrows the shape, which must
// last until the call returns.
std::vector<Collider*> Backend::Overlap(btConvexShape& shape, const btTransform& pose, std::uint32_t mask,
                                        bool hitTriggers) {
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    OverlapCollector collector(&probe, mask, hitTriggers);
    dynamics_->contactTest(&probe, collector);
    // found is a member of the collector and not a local of its own, so without the move the
    // vector would be copied.
    return std::move(collector.found);
}

// Gives the first blocking surface between from and to, with its fraction measured along that
// path. Nothing comes back when the collider has no object or no convex shape, or when the way is
// clear.
std::optional<SweepHit> Backend::SweepCharacter(Collider& character, Vector3 from, Vector3 to) {
    ColliderState& s = ColliderStateOf(character);
    if (!s.object || !s.shape || !s.shape->isConvex()) return std::nullopt;
    const btVector3 motion = ToBt(to - from);
    // The limit is on the squared length, so motions shorter than a millionth of a unit are
    // treated as standing still.
    if (motion.length2() < 1e-12f) return std::nullopt;
    SweepCollector collector(s.object.get(), s.layer, filter_, motion);
    // Both ends use the identity rotation, so the shape is swept upright whatever way the
    // character's transform is turned.
    dynamics_->convexSweepTest(static_cast<const btConvexShape*>(s.shape.get()),
                               ToBt(from, Quaternion::Identity()), ToBt(to, Quaternion::Identity()),
                               collector);
    if (!collector.hasHit()) return std::nullopt;
    return collector.hit;
}

// Asks for all hits and not the closest, because the nearest may be the character itself or
// something on a layer it passes through. The hits come nearest first, so the first acceptable one
// is the surface sought.
std::optional<Vector3> Backend::SurfaceBelow(const Collider& character, Vector3 from, float length) {
    const int layer = ColliderStateOf(character).layer;
    for (const RaycastHit& hit : CastRay(*dynamics_, from, Vector3::Down(), length, ALL_LAYERS, false, true))
        if (hit.collider != &character && filter_.LayersCollide(layer, hit.collider->gameObject().layer()))
            return hit.normal;
    return std::nullopt;
}

// Gives the push that frees the character from its deepest contact at the given place, or zero
// when nothing overlaps. It really moves the collision object there and does not put it back.
Vector3 Backend::CharacterPenetration(Collider& character, Vector3 at) {
    ColliderState& s = ColliderStateOf(character);
    if (!s.object) return {};
    s.object->setWorldTransform(ToBt(at, Quaternion::Identity()));
    // Moving the object does not touch its broadphase box; without this, later queries would still
    // look for the character at its old place.
    dynamics_->updateSingleAabb(s.object.get());
    PenetrationCollector collector(s.object.get(), s.layer, filter_);
    dynamics_->contactTest(s.object.get(), collector);
    return FromBt(collector.push);
}

} // namespace engine::physics::detail
