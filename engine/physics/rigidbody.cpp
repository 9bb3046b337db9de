/*
 * Passes reads and writes on a rigid body to the Bullet body held in BodyState. Enabling registers
 * it with the backend and disabling removes it. Methods that push or set the body go through Ready
 * first, so pending bodies and changed fields are in place; the velocity getters apply the fields
 * without flushing. Forces are dropped for kinematic bodies and those outside the world, while
 * MovePosition and MoveRotation only record a request.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/internal/backend.h"
#include "engine/physics/internal/convert.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::physics {

using detail::FromBt;
using detail::ToBt;

namespace {

// Fields set since the last step take effect before the body is touched.
bool Ready(Rigidbody& rb, detail::BodyState& b) {
    auto* backend = detail::FindBackend(rb.world());
    if (!backend) return false;
    backend->Flush(); // a body enabled this frame joins the world now
    backend->ApplySettings(b);
    // Can still be false after the flush, for instance for a disabled body; the force and sleep
    // calls then do nothing.
    return b.inWorld;
}

} // namespace

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>(*this)) {}

Rigidbody::~Rigidbody() {
    if (state_->registered)
        if (auto* backend = detail::FindBackend(world())) backend->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    detail::Access::Of(world().System<PhysicsWorld>()).AddBody(*this);
}

void Rigidbody::OnDisable() {
    // OnEnable takes the physics system by reference, but removal has to cope with a world that
    // has none.
    if (auto* backend = detail::FindBackend(world())) backend->RemoveBody(*this);
}

// Fields set since the last step count at once: a freeze, or a switch to dynamic.
static void ApplyFields(const Rigidbody& rb, detail::BodyState& b) {
    if (auto* backend = detail::FindBackend(rb.world())) backend->ApplySettings(b);
}

Vector3 Rigidbody::velocity() const {
    ApplyFields(*this, *state_);
    // Read whether or not the body is in the world, so BodyState must hold a Bullet body at all
    // times.
    return FromBt(state_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vector3 metresPerSecond) {
    // Also before the body joins the world (set up in a scene builder): it starts with it.
    Ready(*this, *state_);
    if (isKinematic) return;
    btRigidBody& body = *state_->body;
    // The factor works per axis: (3,4,0) with a factor of (1,0,1) sets (3,0,0). Ready ran first,
    // so the factor reflects the current fields.
    body.setLinearVelocity(ToBt(metresPerSecond) * body.getLinearFactor());
    body.activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    ApplyFields(*this, *state_);
    return FromBt(state_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vector3 radiansPerSecond) {
    Ready(*this, *state_);
    if (isKinematic) return;
    btRigidBody& body = *state_->body;
    body.setAngularVelocity(ToBt(radiansPerSecond) * body.getAngularFactor());
    body.activate(true);
}

Vector3 Rigidbody::position() const {
    // In the world the simulated pose answers; outside it the transform is the one to go by.
    return state_->inWorld ? FromBt(state_->body->getWorldTransform().getOrigin()) : transform().position();
}

Quaternion Rigidbody::rotation() const {
    return state_->inWorld ? FromBt(state_->body->getWorldTransform().getRotation()) : transform().rotation();
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    if (!Ready(*this, *state_) || isKinematic) return;
    btRigidBody& body = *state_->body;
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Bullet divides force by mass, so multiplying first cancels it: 5 m/s² on 2 kg is applied
        // as 10 N.
        body.applyCentralForce(f * body.getMass());
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // The same cancelling for an impulse: a change of 3 m/s on 2 kg needs 6 N·s.
        body.applyCentralImpulse(f * body.getMass());
        break;
    }
    body.activate(true);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode) {
    if (!Ready(*this, *state_) || isKinematic) return;
    btRigidBody& body = *state_->body;
    const btVector3 f = ToBt(force);
    // Bullet wants the point relative to the body's origin, in world axes: body at (1,0,0) and
    // point at (1,2,0) give (0,2,0).
    const btVector3 arm = ToBt(worldPoint) - body.getWorldTransform().getOrigin();
    switch (mode) {
    case ForceMode::Force:
        body.applyForce(f, arm);
        break;
    case ForceMode::Acceleration:
        // Mass cancels out of the straight motion only; the spin from the arm still goes through
        // the body's inertia.
        body.applyForce(f * body.getMass(), arm);
        break;
    case ForceMode::Impulse:
        body.applyImpulse(f, arm);
        break;
    case ForceMode::VelocityChange:
        body.applyImpulse(f * body.getMass(), arm);
        break;
    }
    body.activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Ready(*this, *state_) || isKinematic) return;
    btRigidBody& body = *state_->body;
    const btVector3 t = ToBt(torque);
    switch (mode) {
    case ForceMode::Force:
        body.applyTorque(t);
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(t);
        break;
    // Changes of spin that ignore the inertia: applied to the angular velocity directly.
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + t * body.getAngularFactor());
        break;
    case ForceMode::Acceleration:
        // One step's share of the acceleration: with a 0.02 s step, 10 rad/s² adds 0.2 rad/s per
        // call, so a lasting effect needs a call each step.
        body.setAngularVelocity(body.getAngularVelocity() +
                                t * body.getAngularFactor() * detail::FIXED_STEP_SECONDS);
        break;
    }
    body.activate(true);
}

void Rigidbody::MovePosition(Vector3 position) {
    state_->movePosition = position;
    // The flag marks a pending request, since any position, zero included, is a real target. A
    // second call before the request is used replaces the first.
    state_->hasMovePosition = true;
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    state_->moveRotation = rotation.Normalized();
    state_->hasMoveRotation = true;
}

void Rigidbody::Sleep() {
    if (!Ready(*this, *state_) || isKinematic) return;
    btRigidBody& body = *state_->body;
    // Speeds are cleared first, or the body would carry on with them when woken.
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // The forced form is needed because Bullet's plain setter leaves a body in
    // DISABLE_DEACTIVATION as it is.
    body.forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (!Ready(*this, *state_) || isKinematic) return;
    btRigidBody& body = *state_->body;
    // A threshold of 0 or less means the body is not to fall asleep by itself.
    body.forceActivationState(sleepThreshold > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    // Restarts the stillness timer, so rest from before the call does not send the body straight
    // back to sleep.
    body.setDeactivationTime(0);
}

bool Rigidbody::IsSleeping() const {
    return state_->inWorld && !isKinematic && state_->body->getActivationState() == ISLAND_SLEEPING;
}

} // namespace engine::physics
