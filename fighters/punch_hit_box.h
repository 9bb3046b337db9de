#pragma once
// The trigger box in front of a fist. Armed (enabled) for one punch, it delivers at most
// one hit: whatever it touches first, a fighter or a wall, disarms it; only its owner's
// own body passes through without disarming it.
#include "engine/physics/box_collider.h"
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"

namespace tenfold {

class PunchHitBox final : public engine::Component {
public:
    engine::Weak<engine::visual::ParticleSystem> PunchEffect; // played on a hit
    engine::Weak<engine::GameObject> owner;                   // the character carrying the box

    void SetOwner(engine::GameObject* newOwner) { owner = newOwner; }
    void SetActiveBoxCollider(bool active);

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    engine::physics::BoxCollider* Box();
    engine::Weak<engine::physics::BoxCollider> _boxCollider;
};

} // namespace tenfold
