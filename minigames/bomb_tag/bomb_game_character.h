#pragma once
// The player's fighter in bomb tag: the shared player motion with a bomb holder. Touching a
// bot trades a bomb both ways (the player's side carries out every player-bot hand-over); a
// burnt-out fuse explodes it, and with the revive booster it gets up once and plays on,
// while a bomb is dealt to a bot in its place. Boosters: speed doubles its pace, revive
// gives the extra life.
#include <any>

#include "fighters/player_fighter.h"
#include "fighters/punchable.h"
#include "minigames/bomb_tag/bomb_controller.h"

namespace tenfold {

class BombGameCharacter final : public PlayerFighter, public Punchable {
public:
    bool haveExtraLife = false;
    // The holder of the bot last touched, until that bot leaves the contact volume.
    engine::Weak<BombController> targetEnemyBombController;

    BombGameCharacter();

    void HoldBomb(bool isFlicking, float bombTime);
    bool IsHoldingBomb();
    void PassBomb(BombController& other);
    void Die();
    void OnEndDie();
    void Revive();
    void OnActiveBomb(const std::any& data);
    BombController* Controller();

    Kind punchableKind() const override { return Kind::BombGameCharacter; }
    void BePunched() override { PlayerFighter::BePunched(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnBooster(const std::any& data) override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerStay(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

private:
    void OnCollideAnotherEnemy();
    void SetBody(bool on);
    engine::Weak<BombController> _bombController;
    bool speedBoosted_ = false;
    bool reviveBoosted_ = false;
};

} // namespace tenfold
