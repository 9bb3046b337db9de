#pragma once
// The scene's single explosion effect. Find() never makes one: a scene without it simply
// has no explosions.
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/visual/particle_system.h"
#include "framework/korva_singleton.h"

namespace tenfold {

class BombGameParticle final : public KorvaSingleton<BombGameParticle> {
public:
    engine::Weak<engine::visual::ParticleSystem> explosion; // its object may start inactive
    engine::Weak<engine::audio::AudioSource> explosionAudio;

    static BombGameParticle* Find(engine::World& world);
    // Shows the explosion at `position` with its sound.
    void Explosion(engine::Vector3 position);
};

} // namespace tenfold
