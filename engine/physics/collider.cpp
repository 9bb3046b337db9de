#include "engine/physics/collider.h"

#include "engine/physics/internal/backend.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::physics {

Collider::Collider() : state_(std::make_unique<detail::ColliderState>(*this)) {}

Collider::~Collider() {
    // Normally OnDisable has already taken it out; a world torn down abruptly may not have.
    if (state_->placement != detail::Placement::Out)
        if (auto* backend = detail::FindBackend(world())) backend->RemoveCollider(*this);
}

void Collider::OnEnable() {
    detail::Access::Of(world().System<PhysicsWorld>()).AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* backend = detail::FindBackend(world())) backend->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    if (IsCharacter()) return nullptr;
    // Not in the world yet: the body it will join.
    if (state_->placement == detail::Placement::Out) return GetComponentInParent<Rigidbody>();
    auto* backend = detail::FindBackend(world());
    return backend ? backend->AttachedBody(*this) : nullptr;
}

} // namespace engine::physics
