/*
 * Turns a joint's fields into a Bullet constraint between two bodies. Connect, OnEnable and
 * FixedUpdate lead to Link, which returns without linking when something it needs is absent, so
 * FixedUpdate tries again each step until a link stands. Disabling, destroying or reconnecting the
 * joint cuts the link held in JointState.
 */
#include "engine/physics/joint.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/internal/backend.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/joints.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::physics {

using detail::ToBt;

Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}

Joint::~Joint() {
    state_->Cut();
}

bool Joint::isLinked() const {
    return state_->linked();
}

void Joint::Connect(Rigidbody* body) {
    // Cut first: Link returns at once while a link stands, so the new body would otherwise be
    // passed over.
    state_->Cut();
    connected_ = body;
    if (isActiveAndEnabled()) Link();
}

void Joint::OnEnable() {
    Link();
}

void Joint::OnDisable() {
    state_->Cut();
}

void Joint::FixedUpdate() {
    if (!state_->linked()) Link();
}

void Joint::Link() {
    if (state_->linked()) return;
    detail::Backend* backend = detail::FindBackend(world());
    Rigidbody* own = GetComponent<Rigidbody>();
    Rigidbody* other = connected_.Get();
    if (!backend || !own || !other || own == other) return;
    backend->Flush(); // bodies enabled this frame join the world now
    detail::BodyState& a = detail::BodyStateOf(*own);
    detail::BodyState& b = detail::BodyStateOf(*other);
    if (!a.inWorld || !b.inWorld) return;

    btRigidBody& bodyA = *a.body;
    btRigidBody& bodyB = *b.body;
    const btVector3 at = ToBt(transform().TransformPoint(anchor));
    // The shared world point in each body's own frame: for an unrotated body at (2,0,0) and a
    // point at (3,0,0) the pivot is (1,0,0). Both pivots name one place, so the joint starts
    // without a gap to pull shut.
    const btVector3 pivotA = bodyA.getWorldTransform().inverse() * at;
    const btVector3 pivotB = bodyB.getWorldTransform().inverse() * at;
    std::unique_ptr<btTypedConstraint> made;
    if (type == JointType::Hinge) {
        const Vector3 dir = transform().TransformDirection(axis).Normalized();
        if (dir == Vector3::Zero()) {
            Log::Warning("Joint on " + gameObject().name() + ": a hinge needs an axis");
            return;
        }
        const btVector3 turn = ToBt(dir);
        // The transpose of a rotation is its inverse, so this takes the world axis into the body's
        // frame.
        const btVector3 axisA = bodyA.getWorldTransform().getBasis().transpose() * turn;
        const btVector3 axisB = bodyB.getWorldTransform().getBasis().transpose() * turn;
        auto hinge = std::make_unique<btHingeConstraint>(bodyA, bodyB, pivotA, pivotB, axisA, axisB);
        // Limits may come in either order: 90 and -90 become -90..90, a span of 180.
        const float lo = std::min(lowerLimit, upperLimit), hi = std::max(lowerLimit, upperLimit);
        // A whole turn or more is no limit; Bullet would fold ±180 onto one angle and lock it.
        if (hi - lo < 360.0f) hinge->setLimit(lo * DEG2RAD, hi * DEG2RAD);
        made = std::move(hinge);
    } else {
        made = std::make_unique<btPoint2PointConstraint>(bodyA, bodyB, pivotA, pivotB);
    }
    state_->Link(std::move(made), backend->dynamics());
    // A sleeping body would not answer the new constraint until something woke it.
    bodyA.activate(true);
    bodyB.activate(true);
}

} // namespace engine::physics
