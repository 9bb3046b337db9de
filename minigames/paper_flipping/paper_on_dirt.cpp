#include "minigames/paper_flipping/paper_on_dirt.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_rules.h"

namespace tenfold {

using engine::Vector3;
using engine::physics::ForceMode;
using engine::physics::Rigidbody;

Rigidbody* PaperOnDirt::Body() {
    if (!body_) body_ = GetComponentInParent<Rigidbody>();
    return body_.Get();
}

void PaperOnDirt::Update() {
    auto& physics = world().System<engine::physics::PhysicsWorld>();
    const std::uint32_t ground = world().layers.GetMask({paper::LAYER_GROUND});
    isGrounded = physics.Raycast(transform().position(), Vector3::Down(), GROUND_PROBE, ground).has_value();
}

float PaperOnDirt::AngleX() const {
    return transform().eulerAngles().x;
}

void PaperOnDirt::ChangeMaterial(bool isBlue) {
    if (auto* renderer = mesh.Get()) renderer->SetSharedMaterial(isBlue ? materialBlue : materialRed);
    Rest();
}

void PaperOnDirt::Rest() {
    // A jolt still waiting to push would push the paper at rest.
    StopSequence(jolt_);
    Rigidbody* body = Body();
    if (!body) return;
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->useGravity = false;
    body->isKinematic = true;
}

void PaperOnDirt::PlaceAt(Vector3 position, engine::Quaternion rotation) {
    Rest();
    Rigidbody* body = Body();
    engine::Transform& root = body ? body->transform() : transform();
    if (&root == &transform()) {
        root.SetPosition(position);
        root.SetRotation(rotation);
    } else {
        // The fold keeps its place on the body: turn the body, then move it under the fold.
        const engine::Quaternion turn = rotation * transform().rotation().Inverse();
        root.SetRotation(turn * root.rotation());
        root.SetPosition(root.position() + position - transform().position());
    }
    world().System<engine::physics::PhysicsWorld>().SyncTransforms();
}

void PaperOnDirt::AddForceAtPoint(Vector3 position) {
    Rigidbody* body = Body();
    if (!body) return;
    StopSequence(jolt_); // one jolt at a time: an older one must not push this throw
    body->isKinematic = false;
    body->useGravity = true;
    body->SetVelocity({});
    body->SetAngularVelocity({});
    jolt_ = StartSequence(Jolt(position));
}

engine::Sequence PaperOnDirt::Jolt(Vector3 position) {
    if (Rigidbody* body = Body())
        body->AddForceAtPosition(Vector3::Up() * LIFT_IMPULSE, transform().position(), ForceMode::Impulse);
    isGrounded = true; // until the next ground test sees it lifted
    co_await engine::WaitWhile([this] { return isGrounded; });
    const Vector3 push = paper::JoltPushDirection(world().random.insideUnitSphere());
    if (push == Vector3::Zero()) co_return;
    if (Rigidbody* body = Body()) body->AddForceAtPosition(push * PUSH_IMPULSE, position, ForceMode::Impulse);
}

} // namespace tenfold
