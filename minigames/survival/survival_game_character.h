#pragma once
// The player's survival fighter, on the shared player motion with survival's row: steered
// by the joystick, it attacks by itself each frame, once its cool-down has run out, with the
// weapon it holds: a knife thrown at a target 3.5 away while standing still, an axe thrown at
// whatever bot stands in the 4-long box ahead (running or not), a spear thrust at a target
// 3.5 away unless a "Ground" wall stands between, or at a weapon flying near. One hit kills;
// the shield booster's bubble takes `numberShieldRemaining` + 1 hits first.
#include <any>
#include <array>

#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "fighters/player_fighter.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/survival/survival_names.h"

namespace tenfold {

class Ablity;

class SurvivalGameCharacter final : public PlayerFighter {
public:
    engine::Weak<Ablity> ablity;
    engine::Weak<engine::GameObject> arrowTargetEnemy;  // hidden until play starts
    engine::Weak<engine::GameObject> knifeOnHead;       // the weapon icons' holder, facing the camera
    std::shared_ptr<engine::visual::Material> coolDown; // its "_Arc1" shows the cool-down in degrees
    engine::Weak<engine::GameObject> shield;
    int numberShieldRemaining = 3;
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> weaponAnimation; // props in hand
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> rangeObject;     // reach rings
    engine::Weak<engine::GameObject> spearAffectRange;
    std::array<engine::Weak<engine::GameObject>, ABLITY_COUNT> weaponOnHead; // icons

    float currentCountDownTime = 0.0f;
    float countDownKnifeTime = 1.0f, countDownAxeTime = 1.5f, countDownSpearTime = 2.0f; // seconds
    bool isAttackCountDowning = false;
    engine::Weak<engine::GameObject> targetEnemy;
    float throwKnifeAttackRange = 3.5f, throwAxeAttackRange = 4.0f, spearAttackRange = 3.5f; // metres
    bool isAntiWeapon = false;
    engine::Weak<engine::GameObject> antiWeapon;

    SurvivalGameCharacter();

    // The held weapon changes: its prop, reach ring and icon show, the others hide.
    void SetAblityType(AblityType type);
    AblityType HeldWeapon() const;
    // A weapon's hit: the shield takes it while shown, otherwise the player dies.
    void Die();
    void ShowArrow(bool show);

protected:
    void Awake() override;
    void AfterGravity() override;
    void OnBooster(const std::any& data) override;

private:
    void AttackTests();
    bool InReach(float range) const;
    void Attack(AblityType type, float coolDownSeconds, bool turn);
    void OnWeaponUsed(AblityType type);
    void FaceTarget(const engine::GameObject* target);
    engine::Sequence CountDown(float seconds);
    SurvivalGameEntityParticle* Blood();
    engine::Weak<SurvivalGameEntityParticle> _survivalGameEntityParticle;
};

} // namespace tenfold
