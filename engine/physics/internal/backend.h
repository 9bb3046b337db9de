#pragma once
// The Bullet side of PhysicsWorld: the dynamics world, the registered colliders and bodies,
// the per-step sync, the contact tracker and the queries.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/internal/pair_filter.h"
#include "engine/physics/internal/shapes.h"
#include "engine/physics/internal/state.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/raycast_hit.h"

namespace engine {
class World;
}

namespace engine::physics {
class Collider;
class Rigidbody;
} // namespace engine::physics

namespace engine::physics::detail {

inline constexpr float FIXED_STEP_SECONDS = 0.02f;

struct SweepHit {
    float fraction = 1;
    Vector3 normal;
    Vector3 point;
};

class Backend {
public:
    explicit Backend(World& world);
    ~Backend();

    World& world() { return world_; }
    btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }
    PairFilter& filter() { return filter_; }
    std::int64_t stepCount() const { return steps_; }

    void AddCollider(Collider& c);
    void RemoveCollider(Collider& c);
    void AddBody(Rigidbody& rb);
    void RemoveBody(Rigidbody& rb);
    Rigidbody* AttachedBody(const Collider& c);
    // Brings a body's Bullet state in line with its fields.
    void ApplySettings(BodyState& b);

    // Structural changes: colliders learning their bodies, bodies rebuilding their shapes.
    void Flush();
    // Poses of static colliders, kinematic bodies and teleported dynamic bodies from transforms.
    void SyncTransforms(bool forQuery);
    void RefreshAllProxies() { matrixDirty_ = true; }
    void SetGravity(Vector3 gravity);
    // A collider's shape and layer brought up to date now (the character before it moves).
    void Refresh(Collider& c);
    void Step();

    // Queries (queries.cpp).
    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance,
                                      std::uint32_t mask, bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                       std::uint32_t mask, bool hitTriggers);
    std::vector<Collider*> Overlap(btConvexShape& shape, const btTransform& pose, std::uint32_t mask,
                                   bool hitTriggers);
    // The character's capsule swept from one centre to another, against solid colliders only.
    std::optional<SweepHit> SweepCharacter(Collider& character, Vector3 from, Vector3 to);
    // The normal of the first solid surface straight below `from` within `length` that the
    // character collides with, itself left out.
    std::optional<Vector3> SurfaceBelow(const Collider& character, Vector3 from, float length);
    // How far the character's capsule at `at` must move to leave what it overlaps.
    Vector3 CharacterPenetration(Collider& character, Vector3 at);
    // Places a standalone collider's object at once (the character after a move).
    void PlaceStandalone(Collider& c, Vector3 position, Quaternion rotation);

private:
    void Resolve(Collider& c);
    void Unplace(Collider& c);
    void PlaceStandaloneObject(Collider& c, BodyState* follows);
    void AddStandaloneToWorld(ColliderState& s);
    void RemoveStandaloneFromWorld(ColliderState& s);
    // Makes Bullet find an object's pairs again, under the current filter.
    void RefreshProxy(ColliderState& s);
    void RefreshProxy(BodyState& b);
    void RebuildBody(BodyState& b);
    void RemoveBodyFromWorld(BodyState& b);
    void AddBodyToWorld(BodyState& b);
    void MarkBodyDirty(BodyState& b);
    bool RefreshShape(Collider& c, Vector3 lossyScale);
    void SyncStandalone(ColliderState& s, bool forQuery);
    // Wakes sleeping bodies near where `moved` was and is going: Bullet wakes only what touches.
    void WakeAround(const btCollisionObject& moved, const btTransform& to);
    void SyncBody(BodyState& b, bool forQuery);
    void UpdateCompoundChildren(BodyState& b);
    void WriteBack();
    void SettleStatics();
    bool StillTouching(const Collider& a, const Collider& b);

    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    PairFilter filter_;
    ContactTracker contacts_;
    ShapeCache shapes_;

    // The states themselves, so that the per-step walks reach them without a detour.
    std::vector<ColliderState*> colliders_;
    std::vector<BodyState*> bodies_;
    std::vector<Collider*> unresolved_;
    std::vector<BodyState*> dirtyBodies_;
    std::vector<Rigidbody*> adopting_;               // bodies enabled since the last flush
    std::vector<ColliderState*> settling_;           // static objects awake for one step
    std::vector<std::pair<int, BodyState*>> nested_; // write-back of bodies with a parent, by depth
    std::uint32_t nextSerial_ = 0;
    std::int64_t steps_ = 0;
    bool matrixDirty_ = false;
    bool sleepersAround_ = true; // a dynamic body slept at the sync's first move
    bool sleepersKnown_ = false;
};

Backend* FindBackend(World& world);

} // namespace engine::physics::detail
