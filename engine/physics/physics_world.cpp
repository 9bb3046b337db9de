/*
 * Fronts the Bullet backend that each PhysicsWorld owns: gravity, the layer matrix, stepping and
 * queries all end there. A query checks its input where it can be unusable, flushes so that newly
 * enabled colliders take part, and settles the trigger choice to a plain yes or no before asking
 * the backend. Components reach the same backend through FindBackend.
 */
#include "engine/physics/physics_world.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/physics/internal/backend.h"
#include "engine/physics/internal/convert.h"

namespace engine::physics {

namespace detail {

// PhysicsWorld names Access a friend, which lets the physics internals reach backend_ without a
// public getter.
Backend& Access::Of(PhysicsWorld& world) {
    return *world.backend_;
}

// Null when the world has no PhysicsWorld, so callers must test the result.
Backend* FindBackend(World& world) {
    auto* physics = world.FindSystem<PhysicsWorld>();
    return physics ? &Access::Of(*physics) : nullptr;
}

} // namespace detail

namespace {

bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Warning(std::string(what) + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}

} // namespace

PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), backend_(std::make_unique<detail::Backend>(world)) {}

// Defined here because the header only forward-declares Backend, and unique_ptr needs the complete
// type to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vector3 PhysicsWorld::gravity() const {
    return detail::FromBt(backend_->dynamics().getGravity());
}

void PhysicsWorld::SetGravity(Vector3 metresPerSecondSquared) {
    backend_->SetGravity(metresPerSecondSquared);
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA, "IgnoreLayerCollision") || !ValidLayer(layerB, "IgnoreLayerCollision")) return;
    // LayersCollide has the opposite sense to `ignore`: for a pair already ignored and ignore =
    // true, both sides are false and the call ends, sparing the refresh of every proxy.
    if (backend_->filter().LayersCollide(layerA, layerB) == !ignore) return;
    backend_->filter().SetLayersCollide(layerA, layerB, !ignore);
    backend_->RefreshAllProxies();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // After the warning a bad layer answers false, the same as a pair that is not ignored.
    if (!ValidLayer(layerA, "GetIgnoreLayerCollision") || !ValidLayer(layerB, "GetIgnoreLayerCollision"))
        return false;
    return !backend_->filter().LayersCollide(layerA, layerB);
}

void PhysicsWorld::SyncTransforms() {
    backend_->SyncTransforms(true);
}

namespace {

bool HitsTriggers(QueryTriggerInteraction t, bool global) {
    // Ignore fails both tests, so it wins over the global setting.
    return t == QueryTriggerInteraction::Collide || (t == QueryTriggerInteraction::UseGlobal && global);
}

bool UsableRay(Vector3 direction, const char* what) {
    // Compares the normalised vector, so a direction too short to normalise is refused along with
    // an exact zero.
    if (direction.Normalized() != Vector3::Zero()) return true;
    Log::Warning(std::string(what) + ": the direction is zero");
    return false;
}

} // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!UsableRay(direction, "Raycast")) return std::nullopt;
    backend_->Flush();
    return backend_->Raycast(origin, direction, maxDistance, layerMask,
                             HitsTriggers(triggers, queriesHitTriggers));
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    // A Ray's fields can be changed after its constructor ran, so its direction goes through the
    // same zero check.
    return Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    if (!UsableRay(direction, "RaycastAll")) return {};
    backend_->Flush();
    return backend_->RaycastAll(origin, direction, maxDistance, layerMask,
                                HitsTriggers(triggers, queriesHitTriggers));
}

std::optional<RaycastHit> PhysicsWorld::Linecast(Vector3 start, Vector3 end, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    const Vector3 along = end - start;
    const float length = along.Magnitude();
    // A line of no length crosses nothing; that is not a mistake worth a warning.
    if (along.Normalized() == Vector3::Zero()) return std::nullopt;
    backend_->Flush();
    // From (0,0,0) to (0,0,5) this casts along (0,0,1) for 5 metres, so nothing past `end` is
    // reported. The zero test above must come first, as it keeps the division from a zero length.
    return backend_->Raycast(start, along / length, length, layerMask,
                             HitsTriggers(triggers, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    // Written as a negated test so that NaN is refused too: every comparison with NaN is false.
    if (!(radius >= 0)) {
        Log::Warning("OverlapSphere: the radius must not be negative");
        return {};
    }
    backend_->Flush();
    // A radius of 0 is allowed and becomes 0.0001, which makes the query close to a point test.
    btSphereShape sphere(std::max(radius, 1e-4f));
    return backend_->Overlap(sphere, detail::ToBt(center, Quaternion::Identity()), layerMask,
                             HitsTriggers(triggers, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                                std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    backend_->Flush();
    // Signs are dropped and thin sides thickened: half extents (-2, 0, 1) become (2, 0.0001, 1),
    // so a flat box still has volume.
    auto positive = [](float v) { return std::max(std::fabs(v), 1e-4f); };
    btBoxShape box(btVector3(positive(halfExtents.x), positive(halfExtents.y), positive(halfExtents.z)));
    return backend_->Overlap(box, detail::ToBt(center, orientation.Normalized()), layerMask,
                             HitsTriggers(triggers, queriesHitTriggers));
}

void PhysicsWorld::FixedStep() {
    backend_->Step();
}

std::int64_t PhysicsWorld::stepCount() const {
    return backend_->stepCount();
}

} // namespace engine::physics
