#pragma once
// The Bullet side of Joint: one constraint while both bodies are in the world.
#include <btBulletDynamicsCommon.h>

#include <memory>

namespace engine::physics::detail {

struct JointState {
    std::unique_ptr<btTypedConstraint> constraint;
    btDiscreteDynamicsWorld* world = nullptr; // where the constraint is, while linked

    bool linked() const { return constraint != nullptr; }
    // Takes the constraint out of its world and drops it.
    void Cut();
    // Puts `made` in `into`, the two bodies never colliding.
    void Link(std::unique_ptr<btTypedConstraint> made, btDiscreteDynamicsWorld& into);
};

// Cuts every joint on `body`: a constraint must not outlive its bodies' place in the world.
void CutJoints(btRigidBody& body);

} // namespace engine::physics::detail
