/*
 * Hands each effect to the shared emitter hooks, so callers ask for an effect by purpose. Only the
 * stun effect can be stopped: BotFighter starts it on a hit and stops it when the stun ends.
 */
#include "fighters/bomb_game_entity_particle.h"

#include "shell/visual_hooks.h"

namespace tenfold {

void BombGameEntityParticle::PlayLandEffect() {
    PlayEmitter(landEffect);
}
void BombGameEntityParticle::PlayStunEffect() {
    PlayEmitter(stunEffect);
}
void BombGameEntityParticle::StopStunEffect() {
    StopEmitter(stunEffect);
}
void BombGameEntityParticle::PlayStunExplosionEffect() {
    PlayEmitter(stunExplosionEffect);
}
void BombGameEntityParticle::PlayBloodPoolEffect() {
    PlayEmitter(bloodPoolEffect);
}
void BombGameEntityParticle::PlayHealEffect() {
    PlayEmitter(healEffect);
}
void BombGameEntityParticle::PlayFlashEffect() {
    PlayEmitter(flashEffect);
}

} // namespace tenfold
