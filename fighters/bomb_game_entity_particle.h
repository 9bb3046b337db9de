#pragma once
// A bomb tag character's own particle effects; each operation plays (or stops) one of them
// and skips one that is not set.
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"

namespace tenfold {

class BombGameEntityParticle final : public engine::Component {
public:
    engine::Weak<engine::visual::ParticleSystem> stunEffect; // loops while stunned
    engine::Weak<engine::visual::ParticleSystem> landEffect;
    engine::Weak<engine::visual::ParticleSystem> stunExplosionEffect; // burst when hit
    engine::Weak<engine::visual::ParticleSystem> bloodPoolEffect;
    engine::Weak<engine::visual::ParticleSystem> healEffect;
    engine::Weak<engine::visual::ParticleSystem> flashEffect;

    void PlayLandEffect();
    void PlayStunEffect();
    void StopStunEffect();
    void PlayStunExplosionEffect();
    void PlayBloodPoolEffect();
    void PlayHealEffect();
    void PlayFlashEffect();
};

} // namespace tenfold
