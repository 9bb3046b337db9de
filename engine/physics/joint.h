#pragma once
// Links the body on this object to another body at one point, so they move as one chain.
// A Ball joint lets them turn freely about the point; a Hinge only about `axis`, within its
// limits. The two bodies of a joint never collide with each other.
//
// Set the fields, then Connect. The link is made once both bodies are in the world (at once
// if they are, else at the next physics step) and taken from where the bodies stand then: the anchor is where
// they already meet. It is cut while either body is disabled or gone, and made again, from the poses of that
// moment, when both are back.
#include <memory>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine::physics {

class Rigidbody;
namespace detail {
struct JointState;
}

enum class JointType { Ball, Hinge };

class Joint final : public Component {
public:
    Joint();
    ~Joint() override;

    JointType type = JointType::Ball;
    Vector3 anchor;                  // in this object's local space
    Vector3 axis = Vector3::Right(); // a hinge's, in this object's local space
    float lowerLimit = -90.0f;       // a hinge's, degrees; a span of 360 or more is free
    float upperLimit = 90.0f;

    // Links this object's body to `body` (none: to nothing), from the poses of now.
    void Connect(Rigidbody* body);
    Rigidbody* connectedBody() const { return connected_.Get(); }
    bool isLinked() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void Link();
    Weak<Rigidbody> connected_;
    std::unique_ptr<detail::JointState> state_;
};

} // namespace engine::physics
