#include "engine/physics/internal/joints.h"

namespace engine::physics::detail {

namespace {

// Marks our constraints among whatever else a body may carry.
constexpr int JOINT_TYPE = 0x4A4E54;

// Bullet stops colliding linked bodies but keeps the points of a contact they had before: the
// solver would go on holding them apart where the joint lets them meet.
void ForgetContacts(btDiscreteDynamicsWorld& world, btTypedConstraint& c) {
    btBroadphaseProxy* a = c.getRigidBodyA().getBroadphaseHandle();
    btBroadphaseProxy* b = c.getRigidBodyB().getBroadphaseHandle();
    if (!a || !b) return;
    btBroadphasePair* pair = world.getPairCache()->findPair(a, b);
    if (!pair || !pair->m_algorithm) return;
    btManifoldArray manifolds;
    pair->m_algorithm->getAllContactManifolds(manifolds);
    for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
}

} // namespace

void JointState::Cut() {
    if (!constraint) return;
    if (world) world->removeConstraint(constraint.get());
    constraint.reset();
    world = nullptr;
}

void JointState::Link(std::unique_ptr<btTypedConstraint> made, btDiscreteDynamicsWorld& into) {
    Cut();
    made->setUserConstraintType(JOINT_TYPE);
    made->setUserConstraintPtr(this);
    into.addConstraint(made.get(), true);
    ForgetContacts(into, *made);
    constraint = std::move(made);
    world = &into;
}

void CutJoints(btRigidBody& body) {
    for (int i = body.getNumConstraintRefs() - 1; i >= 0; --i) {
        if (i >= body.getNumConstraintRefs()) continue;
        btTypedConstraint* c = body.getConstraintRef(i);
        if (c->getUserConstraintType() != JOINT_TYPE) continue;
        static_cast<JointState*>(c->getUserConstraintPtr())->Cut();
    }
}

} // namespace engine::physics::detail
