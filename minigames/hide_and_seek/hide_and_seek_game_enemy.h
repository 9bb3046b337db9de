#pragma once
// A bot hider: the shared bot motion, wandering and resting, punching by chance whoever
// bumps into it. Caught by a seeker it cries out, bleeds, falls and is counted out at once;
// its body goes 3 s later.
#include "engine/scene/game_object.h"
#include "fighters/bot_fighter.h"
#include "fighters/punchable.h"
#include "fighters/survival_game_entity_particle.h"

namespace tenfold {

class HideAndSeekGameEnemy final : public BotFighter, public Punchable {
public:
    static constexpr float BUMP_PUNCH = 0.2f; // chance of a punch when bumped

    HideAndSeekGameEnemy();

    void Die();

    Kind punchableKind() const override { return Kind::HideAndSeekGameEnemy; }
    void BePunched() override { BotFighter::BePunched(); }

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    SurvivalGameEntityParticle* Blood();
    engine::Weak<SurvivalGameEntityParticle> _survivalGameEntityParticle;
};

} // namespace tenfold
