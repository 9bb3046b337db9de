/*
 * Starts a timed wait on enable, then activates the second effect if it still exists.
 */
#include "minigames/red_light_green_light/particle_delay.h"

namespace tenfold {

void ParticleDelay::OnEnable() {
    StartSequence(ShowLater());
}

engine::Sequence ParticleDelay::ShowLater() {
    co_await engine::WaitForSeconds(timeDelay);
    if (auto* blood = particleBlood.Get()) blood->SetActive(true);
}

} // namespace tenfold
