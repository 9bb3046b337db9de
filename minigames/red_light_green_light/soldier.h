#pragma once
// A guard beside the doll. Its muzzle flash is the first particle effect among its own
// children, taken at creation.
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"

namespace tenfold {

class Soldier final : public engine::Component {
public:
    engine::Weak<engine::visual::ParticleSystem> bulletParticle;

    // Turns the muzzle flash towards `target` and fires it.
    void ShootAt(engine::Vector3 target);

protected:
    void Awake() override;
};

} // namespace tenfold
