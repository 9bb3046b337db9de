/*
 * Finds the scene's explosion effect, trying the stored instance before searching the world, and
 * sets it off at a point. The sound plays even when no effect is set.
 */
#include "fighters/bomb_game_particle.h"

namespace tenfold {

BombGameParticle* BombGameParticle::Find(engine::World& world) {
    if (BombGameParticle* stored = Existing()) return stored;
    return world.FindObjectOfType<BombGameParticle>();
}

void BombGameParticle::Explosion(engine::Vector3 position) {
    if (auto* effect = explosion.Get()) {
        effect->gameObject().SetActive(true);
        effect->transform().SetPosition(position);
        effect->Play();
    }
    if (auto* audio = explosionAudio.Get()) audio->Play();
}

} // namespace tenfold
