#pragma once
// A body moved by the physics step. Its colliders are those on its object and on children
// without a body of their own. Fields take effect at the next step or the next call below,
// whichever comes first.
//
// Dynamic bodies write their pose to the transform after every step; moving the transform
// by hand teleports the body. Kinematic bodies follow their transform (also when a parent
// moves them) and push dynamic bodies out of the way; forces and velocities do not move them.
#include <memory>

#include "engine/core/math.h"
#include "engine/physics/physics_types.h"
#include "engine/scene/component.h"

namespace engine::physics {

namespace detail {
struct Access;
struct BodyState;
} // namespace detail

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    // The settings below are compared every physics step: they start a cache line of their own.
    alignas(64) float mass = 1.0f; // kilograms, above zero
    float drag = 0.0f;             // linear damping, per second
    float angularDrag = 0.05f;     // angular damping, per second
    bool useGravity = true;
    bool isKinematic = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None; // world axes
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;
    // Mass-normalised kinetic energy below which a body at rest may fall asleep; 0 never.
    float sleepThreshold = 0.005f;

    // Frozen axes read zero as soon as they are frozen; a kinematic body made dynamic starts
    // at rest, whatever speed its moves gave it.
    Vector3 velocity() const;                  // metres per second
    void SetVelocity(Vector3 metresPerSecond); // frozen axes stay still
    Vector3 angularVelocity() const;           // radians per second
    void SetAngularVelocity(Vector3 radiansPerSecond);
    Vector3 position() const;
    Quaternion rotation() const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // The pose for the coming step. A kinematic body travels there and pushes what is in the way.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::Access;
    std::unique_ptr<detail::BodyState> state_;
};

} // namespace engine::physics
