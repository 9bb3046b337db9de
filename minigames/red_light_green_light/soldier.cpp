/*
 * Finds a particle effect once at creation and later aims and plays it for each shot.
 */
#include "minigames/red_light_green_light/soldier.h"

#include "engine/scene/game_object.h"

namespace tenfold {

void Soldier::Awake() {
    // The search goes child by child in order and stops at the first match, leaving later ones
    // alone.
    for (engine::Transform* child : transform().children())
        if (auto* flash = child->gameObject().GetComponentInChildren<engine::visual::ParticleSystem>(true)) {
            bulletParticle = flash;
            return;
        }
}

void Soldier::ShootAt(engine::Vector3 target) {
    engine::visual::ParticleSystem* flash = bulletParticle.Get();
    if (!flash) return;
    flash->transform().LookAt(target);
    flash->Play();
}

} // namespace tenfold
