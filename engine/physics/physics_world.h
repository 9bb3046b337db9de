#pragma once
// The physics of one world, on Bullet: world.System<engine::physics::PhysicsWorld>().
//
// Each FixedStep() runs exactly one 0.02 s step: kinematic bodies and static colliders take
// their poses from their transforms, the simulation steps, dynamic bodies write their poses
// back, then contact and trigger callbacks go to the enabled components on each collider's
// own object: enter once, stay every step while the pair touches, exit once when it parts.
// A pair whose collider was disabled, hidden or destroyed is forgotten without an exit, and a
// collider switched off by an earlier callback of the step gets no more callbacks in it.
// Pairs of two static colliders give nothing; solid pairs without a dynamic body give nothing.
// So two colliders without a body never meet, even when game code moves them (a bot walked by
// its agent, a thrown weapon): one of them needs a kinematic Rigidbody. A trigger, or a moved
// collider, that meets another collider without a body says so once in a warning.
//
// Queries see colliders where the last step (or SyncTransforms) left them; colliders enabled
// since then are seen where they are. A ray never reports a collider its origin is inside.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/physics_types.h"
#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/scene/world.h"

namespace engine::physics {

class Collider;
namespace detail {
class Backend;
struct Access;
} // namespace detail

class PhysicsWorld final : public WorldSystem {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vector3 gravity() const;
    void SetGravity(Vector3 metresPerSecondSquared);

    // What QueryTriggerInteraction::UseGlobal means.
    bool queriesHitTriggers = true;

    // The collision matrix: colliders on ignored layer pairs neither touch nor report.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Moves every collider to its transform now, for queries right after game code moved things.
    void SyncTransforms();

    std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction,
                                      float maxDistance = INFINITE_DISTANCE,
                                      std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                      std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction,
                                       float maxDistance = INFINITE_DISTANCE,
                                       std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The first collider between two points.
    std::optional<RaycastHit> Linecast(Vector3 start, Vector3 end,
                                       std::uint32_t layerMask = DEFAULT_RAYCAST_LAYERS,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the volume, each once.
    std::vector<Collider*>
    OverlapSphere(Vector3 center, float radius, std::uint32_t layerMask = ALL_LAYERS,
                  QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                      Quaternion orientation = Quaternion::Identity(),
                                      std::uint32_t layerMask = ALL_LAYERS,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    void FixedStep() override;

    // Steps run so far; tests use it to count callbacks per step.
    std::int64_t stepCount() const;

private:
    friend struct detail::Access;

    World& world_;
    std::unique_ptr<detail::Backend> backend_;
};

} // namespace engine::physics
