#pragma once
// A survival bot, on the shared bot motion with survival's row: it roams around the arena's
// centre and rests between roams; once a second it checks its `attackTarget` (chases it
// within 5, thrusts a spear within 3 or throws a knife within 3.75 when it closes in) and runs
// its attack tests (a knife while resting, an axe at whoever stands in the box ahead, a spear
// while resting). Each attack waits a short hesitation, plays its clip and uses the weapon
// when the clip ends. One hit kills: it drops its weapon where it stood.
#include "fighters/bot_fighter.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/survival/survival_names.h"

namespace tenfold {

class Ablity;

class SurvivalGameEnemy final : public BotFighter {
public:
    engine::Weak<Ablity> ablity;
    engine::Weak<engine::GameObject> attackTarget;
    engine::Weak<engine::GameObject> arenaCentre;                               // the match's map
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> weaponAnimation; // props in hand

    bool isChasing = false;
    bool isFreeMoving = false;
    float throwKnifeAttackRange = 3.75f, throwAxeAttackRange = 3.75f, spearAttackRange = 3.0f; // metres
    float countDownKnifeTime = 1.0f, countDownAxeTime = 1.5f, countDownSpearTime = 2.0f;       // seconds
    float chaseRange = 5.0f;
    float countTimeTarget = 0.0f, offSetTargetTime = 1.0f; // seconds
    float detectAttackStep = 1.0f;                         // seconds
    bool isDelayingAttack = false;
    engine::SequenceHandle corDelayAttack;
    bool isAttackCountDowning = false;

    SurvivalGameEnemy();

    void SetWeapon(AblityType type);
    // An axe or a spear, even odds.
    void RandomWeapon();
    AblityType HeldWeapon() const;
    // A weapon's hit, once.
    void Die();

protected:
    void Awake() override;
    void Retarget() override;
    engine::Vector3 WanderCentre() override;

private:
    bool InReach(float range) const;
    void TargetCheck();
    void AttackTests();
    void Attack(AblityType type);
    void OnWeaponUsed();
    void RestAfterAttack();
    engine::Sequence ScheduledAttackTest();
    engine::Sequence DelayAttack(AblityType type);
    engine::Sequence CoolDown(float seconds);
    engine::Sequence ShortRest();
    SurvivalGameEntityParticle* Blood();
    engine::Weak<SurvivalGameEntityParticle> _survivalGameEntityParticle;
};

} // namespace tenfold
