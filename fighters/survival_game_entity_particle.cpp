#include "fighters/survival_game_entity_particle.h"

#include "engine/scene/world.h"
#include "shell/visual_hooks.h"

namespace tenfold {

void SurvivalGameEntityParticle::PlayPushEffect() {
    PlayEmitter(pushEffect);
}

void SurvivalGameEntityParticle::PlayBloodEffect(bool isRandomBloodSplashDirection) {
    if (isRandomBloodSplashDirection) RandomBloodSplashDirection();
    PlayEmitter(bloodSplashEffect);
    PlayEmitter(bloodPoolEffect);
}

void SurvivalGameEntityParticle::RandomBloodSplashDirection() {
    // Both draws happen even without a splash effect, so the run's draws stay the same.
    const float x = world().random.Range(minAngel, maxAngel);
    const float y = world().random.Range(minAngel, maxAngel);
    if (auto* splash = bloodSplashEffect.Get()) splash->transform().SetEulerAngles({x, y, 0});
}

} // namespace tenfold
