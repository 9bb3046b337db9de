#pragma once
// What a collision callback is told about the other collider. Pointers stay valid for the
// rest of the frame; keep a Weak<> to anything stored beyond it.
#include <span>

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

// One contact as the physics step found it; the callback sees it from its own side.
struct ContactSample {
    Vector3 pointOnA, pointOnB;
    Vector3 normalOnB; // from B towards A
    float distance = 0;
};

class Collision {
public:
    Collider* collider = nullptr;   // the other collider
    Rigidbody* rigidbody = nullptr; // its body, if any
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    // The other body's velocity minus this one's, taken before the step resolved the contact.
    Vector3 relativeVelocity;
    // Total impulse the solver applied at the contacts this step, pushing this body.
    Vector3 impulse;

    int contactCount() const { return static_cast<int>(samples_.size()); }
    ContactPoint GetContact(int index) const;

private:
    friend class detail::ContactTracker;
    std::span<const ContactSample> samples_;
    Collider* self_ = nullptr;
    bool flipped_ = false; // this collider is B of the samples
};

} // namespace engine::physics
