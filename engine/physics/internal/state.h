#pragma once
// What the backend keeps for each collider and body. Only engine/physics sees this file.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_desc.h"

namespace engine::physics::detail {

struct BodyState;
class Backend;

enum class Motion : std::uint8_t { Static, Kinematic, Dynamic };

// What one Bullet collision object stands for; kept in its user pointer. The contact scan
// reads it for every touching pair: it fills one cache line.
struct alignas(64) Proxy {
    Motion motion = Motion::Static;
    bool trigger = false;
    bool character = false;
    bool shapeless = false; // a body without solid colliders: it moves but touches nothing
    int layer = 0;
    const BodyState* body = nullptr;                  // pairs within one body are never made
    Rigidbody* owner = nullptr;                       // that body's component, for the contact scan
    Vector3 velocity;                                 // a dynamic body's own, as the step began
    Collider* single = nullptr;                       // the collider, unless the object is a compound
    std::uint32_t serial = 0;                         // the single collider's registration serial
    const std::vector<Collider*>* children = nullptr; // a compound's colliders by child index

    Collider* Resolve(int childIndex) const {
        if (!children) return single;
        if (childIndex < 0 || childIndex >= static_cast<int>(children->size())) return nullptr;
        return (*children)[static_cast<std::size_t>(childIndex)];
    }
};

inline const Proxy* ProxyOf(const btCollisionObject* object) {
    return object ? static_cast<const Proxy*>(object->getUserPointer()) : nullptr;
}

enum class Placement : std::uint8_t {
    Out,        // not registered
    Unresolved, // registered, waiting to learn its body
    Standalone, // its own collision object (static, following a body, or the character)
    Solid,      // part of its body's shape
};

// The first two cache lines hold what every step's sync compares.
struct alignas(64) ColliderState {
    explicit ColliderState(Collider& c) : owner(&c) {}

    Collider* owner;
    Placement placement = Placement::Out;
    bool trigger = false;
    int layer = 0;
    const Transform* transform = nullptr;    // its object's, while registered
    ShapeDesc desc;                          // as built
    std::shared_ptr<btCollisionShape> shape; // a primitive's is shared with alike colliders
    BodyState* body = nullptr;               // shaped or followed body
    std::uint32_t serial = 0;                // nonzero while registered; new on every registration
    int childIndex = -1;                     // in the body's compound
    std::size_t index = 0;                   // in Backend::colliders_
    std::unique_ptr<btStridingMeshInterface> meshArray;

    // Standalone only.
    std::unique_ptr<btCollisionObject> object;
    Proxy proxy;
    Vector3 position;
    Quaternion rotation;
    bool moved = false;          // a static collider game code has moved: Bullet treats it as kinematic
    bool warnedBodiless = false; // told once that it met another collider without a body
};

struct BodySettings {
    float mass = 1, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode detection = CollisionDetectionMode::Discrete;
    float sleepThreshold = 0;
    bool operator==(const BodySettings&) const = default;
};

inline BodySettings SettingsOf(const Rigidbody& rb) {
    return {rb.mass,
            rb.drag,
            rb.angularDrag,
            rb.useGravity,
            rb.isKinematic,
            rb.constraints,
            rb.collisionDetectionMode,
            rb.sleepThreshold};
}

struct BodyState {
    explicit BodyState(Rigidbody& rb);
    ~BodyState();

    btEmptyShape empty; // the shape while it has no solid collider; outlives `body`
    Proxy proxy;
    // The line after the proxy holds all that the write-back reads and writes.
    alignas(64) std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    Transform* transform = nullptr; // its object's, while registered
    Vector3 position;               // the transform's pose as last written or read
    Quaternion rotation;
    bool inWorld = false; // added to the Bullet world
    bool appliedOnce = false;
    bool hasMovePosition = false, hasMoveRotation = false;
    int stillSteps = 0; // a kinematic body's steps without a move
    // The sync compares the settings on the line after that.
    Rigidbody* owner;
    BodySettings applied;
    bool registered = false;
    bool shapeDirty = true;
    Vector3 movePosition;
    Quaternion moveRotation;
    std::size_t index = 0;            // in Backend::bodies_
    std::vector<Collider*> solids;    // in compound child order
    std::vector<Collider*> followers; // triggers and meshes that follow this body

    Motion motion() const { return applied.isKinematic ? Motion::Kinematic : Motion::Dynamic; }
};

// The backend's way into the components' private state.
struct Access {
    static ColliderState& Of(const Collider& c) { return *c.state_; }
    static BodyState& Of(const Rigidbody& rb) { return *rb.state_; }
    static ShapeDesc Describe(const Collider& c, Vector3 lossyScale) { return c.Describe(lossyScale); }
    static bool IsCharacter(const Collider& c) { return c.IsCharacter(); }
    static Backend& Of(PhysicsWorld& world); // physics_world.cpp
};

inline ColliderState& ColliderStateOf(const Collider& c) {
    return Access::Of(c);
}
inline BodyState& BodyStateOf(const Rigidbody& rb) {
    return Access::Of(rb);
}

} // namespace engine::physics::detail
