#pragma once
// The player's character at the candy table: what the guard's code uses of it (its animator,
// with "Victory" and "Die", and its blood effect). The level manager holds it as the player.
#include "engine/anim/animator.h"
#include "engine/visual/particle_system.h"
#include "shell/race_actors.h"

namespace tenfold {

class CandyPlayer final : public RaceRunner {
public:
    engine::Weak<engine::anim::Animator> anim;
    engine::Weak<engine::visual::ParticleSystem> particleBlood;
};

} // namespace tenfold
