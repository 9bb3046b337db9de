#pragma once
// What a collision callback is told about the other collider. Pointers stay valid for the
// rest of the frame; keep a Weak<> to anything stored beyond it.
#include <cstdint>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace engine::physics {

class Collider;
class Rigidbody;
namespace detail {
class ContactTracker;
}

struct ContactPoint {
    Vector3 point;        // world space, midway between the two surfaces
    Vector3 normal;       // unit, from the other collider towards this one
    float separation = 0; // metres; negative while the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a collision callback is told about the other collider. It is only good during the
// callback: copy out what you need.
class Collision {
public:
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // its body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other body's velocity minus this one's, taken before the step resolved the contact.
    Vector3 relativeVelocity;

    // The contacts of this step; none on exit.
    int contactCount() const;
    ContactPoint GetContact(int index) const;
    // Total impulse the solver applied at the contacts this step, pushing this body.
    Vector3 impulse() const;

private:
    friend class detail::ContactTracker;
    const detail::ContactTracker* tracker_ = nullptr;
    std::uint32_t pair_ = 0xFFFFFFFFu; // in the tracker's pairs of this step
    Collider* self_ = nullptr;
    bool flipped_ = false; // this collider is the pair's second
};

} // namespace engine::physics
