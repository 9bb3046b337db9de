#pragma once
// The character mover: an upright capsule that Move() sweeps through the world, sliding
// along what it hits, climbing steps up to `stepOffset` and refusing slopes steeper than
// `slopeLimit`. It keeps `skinWidth` between itself and what it touches.
//
// It counts as a collider for triggers and queries, and dynamic bodies bump into it; it
// does not push them. Disabled (SetEnabled(false)) it collides with nothing, and setting
// its transform teleports it.
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"

namespace engine::physics {

class CharacterController final : public Collider {
public:
    Vector3 center;           // of the capsule, from the object's origin, before scale
    float radius = 0.5f;      // scaled by the larger of the object's x and z scale
    float height = 2.0f;      // caps included; scaled by the object's y scale
    float stepOffset = 0.3f;  // metres
    float slopeLimit = 45.0f; // degrees from the horizontal that still count as ground
    float skinWidth = 0.08f;  // metres

    // Moves by `displacement` (metres) at once and reports what it touched.
    CollisionFlags Move(Vector3 displacement);

    bool isGrounded() const { return isGrounded_; }
    CollisionFlags collisionFlags() const { return flags_; }
    // The displacement of the last move over the frame time, in metres per second.
    Vector3 velocity() const { return velocity_; }

protected:
    detail::ShapeDesc Describe(Vector3 lossyScale) const override;
    bool IsCharacter() const override { return true; }
    void OnDisable() override;

private:
    bool isGrounded_ = false;
    CollisionFlags flags_ = CollisionFlags::None;
    Vector3 velocity_;
};

} // namespace engine::physics
