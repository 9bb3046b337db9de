#pragma once
// The guard who watches the throws: he shoots the thrower when the marbles run out short
// of the score, and gives up when the player wins.
#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"

namespace tenfold {

class MarbleGameSoldier final : public engine::Component {
public:
    engine::Weak<engine::anim::Animator> animator;
    engine::Weak<engine::visual::ParticleSystem> effect1;
    engine::Weak<engine::visual::ParticleSystem> effect2;

    void Defeat();
    void PlayShootEffect();
};

} // namespace tenfold
