#pragma once
// The player's jumper: the shared player fighter with plate jumping's row (12 m/s, the box
// probe that marks a fall off the plates, a shove armed by letting go of the stick after
// running), twice as fast and twice as hard a shover with SPEED. It dies at `minYToLose`.
#include "fighters/player_fighter.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/plate_jumping/jumping_game_trigger_attack.h"

namespace tenfold {

class JumpingGameCharacter final : public PlayerFighter {
public:
    engine::Weak<JumpingGameTriggerAttack> jgTriggerAttack;

    JumpingGameCharacter();

    // For a shove control: arms the shove volume.
    void PushNearestPlayerForward();
    void OnPush();
    // Launched away from `startPosition` by a shove; nothing while already launched.
    void BePushed(engine::Vector3 startPosition);
    void CheckLose();
    void Die();
    // Teleports: the mover is off while it moves.
    void SetCharacterPosition(engine::Vector3 position);

protected:
    void Awake() override;
    void OnBooster(const std::any& data) override;
    void ArmShove() override { PushNearestPlayerForward(); }
    void AfterGravity() override { CheckLose(); }

private:
    SurvivalGameEntityParticle* Effects();
    engine::Weak<SurvivalGameEntityParticle> _survivalGameEntityParticle;
};

} // namespace tenfold
