#pragma once
// A bot of bomb tag: the shared bot motion with a bomb holder. With a bomb it chases its
// target, re-aiming five times a second; without one it flees when its target comes within
// `runAwayRange`. Bots trade bombs when they touch (with a punch one time in five); touching
// the player it may punch, and the player's side carries out that hand-over. A burnt-out
// fuse explodes it and it leaves the match.
#include <any>

#include "fighters/bot_fighter.h"
#include "fighters/punchable.h"
#include "minigames/bomb_tag/bomb_controller.h"

namespace tenfold {

class BombGameEnemy final : public BotFighter, public Punchable {
public:
    static constexpr float HAND_OVER_PUNCH = 0.2f; // chance of a punch with a hand-over or a touch

    engine::Weak<engine::GameObject> attackTarget; // a fighter's object, chosen each physics step
    bool isRunningAway = false;
    float runAwayRange = 3.0f; // metres, straight line, inclusive
    bool isBreakTimeForRetarget = false;
    float retargetTime = 0.2f; // seconds
    engine::SequenceHandle corChasing;
    // The holder of the bot last touched, until that bot leaves the contact volume.
    engine::Weak<BombController> targetEnemyBombController;

    BombGameEnemy();

    void HoldBomb(bool isFlicking, float bombTime);
    bool IsHoldingBomb() const;
    void PassBomb(BombController& other);
    void SetAttackTarget(engine::GameObject* target) { attackTarget = target; }
    void Die();
    void OnActiveBomb(const std::any& data);
    BombController* Controller() const;

    Kind punchableKind() const override { return Kind::BombGameEnemy; }
    void BePunched() override { BotFighter::BePunched(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Retarget() override;
    void FleeCheck() override;
    bool KeepsWalkingOnArrival() override;
    void OnLaunched() override;
    void OnLanded() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerStay(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;

private:
    bool TargetWithinRange();
    void HandOver();
    engine::Sequence Chase();
    mutable engine::Weak<BombController> _bombController;
};

} // namespace tenfold
