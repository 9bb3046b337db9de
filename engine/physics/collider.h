#pragma once
// The base of every collider. A collider joins the physics world when it is enabled on an
// active object and leaves it, silently (no exit callbacks), when it is disabled, hidden or
// destroyed.
//
// A collider moves with the Rigidbody on its own object or on the nearest parent that has
// one; without one it is static, and it follows its transform if game code moves it, but it
// meets only colliders that have a body (see PhysicsWorld).
// Solid colliders make up their body's shape; a trigger, or a non-convex mesh, on a body
// follows the body instead of shaping it. A compound body collides by its own object's layer.
#include <memory>

#include "engine/physics/shape_desc.h"
#include "engine/scene/component.h"

namespace engine::physics {

class Rigidbody;
namespace detail {
struct Access;
struct ColliderState;
} // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and pushes nothing.
    bool isTrigger = false;

    // The body this collider moves with, or nullptr when it is static.
    Rigidbody* attachedRigidbody() const;

protected:
    Collider();
    void OnEnable() override;
    void OnDisable() override;

    // The shape at the object's lossy scale; called every physics step.
    virtual detail::ShapeDesc Describe(Vector3 lossyScale) const = 0;
    // The character mover sweeps its own capsule and is never part of a body.
    virtual bool IsCharacter() const { return false; }

    detail::ColliderState& state() const { return *state_; }

private:
    friend struct detail::Access;
    std::unique_ptr<detail::ColliderState> state_;
};

} // namespace engine::physics
