/*
 * Picks and times the player's attacks from the weapon in hand. AfterGravity runs AttackTests, and
 * a test that passes calls Attack, which only starts the clip, the turn and the cool-down. The
 * weapon acts later, when the animation's callback reaches OnWeaponUsed and that calls DoAblity.
 * isAttackCountDowning holds back further tests until CountDown lowers it, while isAntiWeapon and
 * antiWeapon carry a thrust's flying target from the test to the callback. Die spends the shield
 * first, and a real death ends in the GameOver notice.
 */
#include "minigames/survival/survival_game_character.h"

#include "boosters/booster_name.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "fighters/fighter_motion_settings.h"
#include "framework/observer.h"
#include "minigames/survival/ablities.h"
#include "shell/falling_body.h"
#include "shell/hit_feedback.h"

namespace tenfold {

using engine::Vector3;

static constexpr float EYE = 1.0f; // metres: where the wall test looks from and to

SurvivalGameCharacter::SurvivalGameCharacter() : PlayerFighter(PlayerMotionRow(Stages::survival)) {}

void SurvivalGameCharacter::Awake() {
    PlayerFighter::Awake();
    if (CharacterAnimation* a = Anim()) {
        // Each callback passes its own weapon type, so OnWeaponUsed knows which clip ran even if a
        // pickup has changed the held weapon meanwhile.
        a->onThrowKnive.Add(*this, [this] { OnWeaponUsed(AblityType::Knife); });
        a->onThrowAxe.Add(*this, [this] { OnWeaponUsed(AblityType::Axe); });
        a->onSpear.Add(*this, [this] { OnWeaponUsed(AblityType::Spear); });
    }
    ShowArrow(false);
    // Writes the same weapon back, for the sake of the props, rings and icons, which then match it
    // from the start.
    if (Ablity* held = ablity.Get()) SetAblityType(held->currentAblity);
}

SurvivalGameEntityParticle* SurvivalGameCharacter::Blood() {
    if (!_survivalGameEntityParticle)
        _survivalGameEntityParticle = GetComponent<SurvivalGameEntityParticle>();
    return _survivalGameEntityParticle.Get();
}

// Without an Ablity the answer is the axe, so callers get a usable array index and need no null
// test.
AblityType SurvivalGameCharacter::HeldWeapon() const {
    const Ablity* held = ablity.Get();
    return held ? held->currentAblity : AblityType::Axe;
}

// The enum value doubles as the index into the three arrays, so the values must stay within 0 to
// ABLITY_COUNT - 1. A running cool-down is left alone: changing weapon does not make the player
// ready sooner.
void SurvivalGameCharacter::SetAblityType(AblityType type) {
    if (Ablity* held = ablity.Get()) held->currentAblity = type;
    for (int i = 0; i < ABLITY_COUNT; ++i) {
        const bool on = i == static_cast<int>(type);
        for (auto* list : {&weaponAnimation, &rangeObject, &weaponOnHead})
            if (engine::GameObject* go = (*list)[static_cast<std::size_t>(i)].Get()) go->SetActive(on);
    }
}

void SurvivalGameCharacter::ShowArrow(bool show) {
    if (engine::GameObject* arrow = arrowTargetEnemy.Get()) arrow->SetActive(show);
}

void SurvivalGameCharacter::AfterGravity() {
    AttackTests();
    if (engine::GameObject* arrow = arrowTargetEnemy.Get()) {
        // No target to point at: the arrow keeps its last heading.
        if (const engine::GameObject* target = targetEnemy.Get()) {
            Vector3 at = target->transform().position();
            // Aiming at the arrow's own height keeps it level, whatever the height of the target.
            at.y = arrow->transform().position().y;
            arrow->transform().LookAt(at);
        }
    }
    if (engine::GameObject* icon = knifeOnHead.Get())
        if (engine::visual::Camera* camera = engine::visual::Camera::Main(world()))
            icon->transform().LookAt(camera->transform().position());
}

// Measures the full 3D distance, height included, and the limit itself counts as in reach. True
// also proves that targetEnemy is set, which the spear case relies on.
bool SurvivalGameCharacter::InReach(float range) const {
    const engine::GameObject* target = targetEnemy.Get();
    return target && Vector3::Distance(transform().position(), target->transform().position()) <= range;
}

void SurvivalGameCharacter::AttackTests() {
    if (isAttackCountDowning) return;
    auto& physics = world().System<engine::physics::PhysicsWorld>();
    const auto& layers = world().layers;
    switch (HeldWeapon()) {
    case AblityType::Knife:
        if (!isRunning && InReach(throwKnifeAttackRange)) Attack(AblityType::Knife, countDownKnifeTime, true);
        break;
    case AblityType::Axe: {
        // The box is given by half extents: a range of 4 makes half 2, so the centre lies 2 metres
        // ahead and the box is 2 by 2 by 4. The axe passes false for `turn`, so the player keeps
        // its heading.
        const float half = throwAxeAttackRange / 2;
        const Vector3 centre = transform().position() + transform().forward() * half;
        if (!physics
                 .OverlapBox(centre, {1, 1, half}, engine::Quaternion::Identity(),
                             layers.GetMask({survival::LAYER_ENEMY}),
                             engine::physics::QueryTriggerInteraction::Ignore)
                 .empty())
            Attack(AblityType::Axe, countDownAxeTime, false);
        break;
    }
    case AblityType::Spear: {
        if (isRunning) break;
        if (InReach(spearAttackRange)) {
            // Both ends are lifted by EYE, so the line runs a metre above the two positions
            // instead of along the floor.
            const Vector3 from = transform().position() + Vector3::Up() * EYE;
            const Vector3 to = targetEnemy->transform().position() + Vector3::Up() * EYE;
            // The break leaves the whole switch, so a blocked target also skips the search for
            // flying weapons below.
            if (physics.Linecast(from, to, layers.GetMask({survival::LAYER_GROUND}),
                                 engine::physics::QueryTriggerInteraction::Ignore))
                break; // a wall between: no thrust
            Attack(AblityType::Spear, countDownSpearTime, true);
            break;
        }
        // Reached only when no target is in reach. Trigger colliders count here, unlike in the axe
        // and wall tests.
        const auto weapons = physics.OverlapSphere(transform().position(), spearAttackRange,
                                                   layers.GetMask({survival::LAYER_WEAPON}),
                                                   engine::physics::QueryTriggerInteraction::Collide);
        if (!weapons.empty()) {
            // Both fields must be set before Attack, which reads them to choose what to face;
            // OnWeaponUsed reads them again when the clip calls back.
            antiWeapon = &weapons.front()->gameObject();
            isAntiWeapon = true;
            Attack(AblityType::Spear, countDownSpearTime, true);
        }
        break;
    }
    }
}

void SurvivalGameCharacter::FaceTarget(const engine::GameObject* target) {
    if (!target) return;
    Vector3 to = target->transform().position() - transform().position();
    // Dropping the height leaves a turn about the vertical axis only. A target straight above or
    // below then gives almost no direction, and the next line returns, since no heading can be
    // made from it.
    to.y = 0;
    if (to.SqrMagnitude() < 1e-6f) return;
    engine::physics::CharacterController* mover = Mover();
    // The early returns stand above this line, so none of them can leave the controller switched
    // off.
    if (mover) mover->SetEnabled(false);
    transform().SetRotation(engine::Quaternion::LookRotation(to));
    if (mover) mover->SetEnabled(true);
}

void SurvivalGameCharacter::Attack(AblityType type, float coolDownSeconds, bool turn) {
    if (CharacterAnimation* a = Anim()) {
        if (type == AblityType::Knife) a->ThrowKnive(true);
        if (type == AblityType::Axe) a->ThrowAxe(true);
        if (type == AblityType::Spear) a->Spear(true);
    }
    PlaySound(AudioEntityName::THROW_KNIFE);
    // A thrust at a flying weapon turns to the weapon: there may be no target at all.
    if (turn) FaceTarget(isAntiWeapon ? antiWeapon.Get() : targetEnemy.Get());
    // The flag must be up before CountDown starts, because its loop runs only while the flag is
    // set. AttackTests returns while it is up, so these tests cannot start a second countdown
    // beside the first.
    isAttackCountDowning = true;
    currentCountDownTime = 0;
    StartSequence(CountDown(coolDownSeconds));
}

// Counts in fixed steps and turns the elapsed share into degrees: 0.5 s of the knife's 1 s gives
// 180.
engine::Sequence SurvivalGameCharacter::CountDown(float seconds) {
    while (isAttackCountDowning) {
        co_await engine::WaitForFixedUpdate();
        currentCountDownTime += world().clock.fixedDeltaTime();
        if (coolDown) coolDown->SetFloat("_Arc1", currentCountDownTime * 360 / seconds);
        // Summed float steps can end a hair below `seconds`; the small tolerance keeps that from
        // costing one more step.
        if (currentCountDownTime >= seconds - 1e-4f) {
            isAttackCountDowning = false;
            currentCountDownTime = 0;
            if (coolDown) coolDown->SetFloat("_Arc1", 360);
        }
    }
}

// Clears the three animation flags before the checks for death and victory, so a clip that ends
// late still resets them.
void SurvivalGameCharacter::OnWeaponUsed(AblityType type) {
    CharacterAnimation* a = Anim();
    if (a) {
        a->ThrowKnive(false);
        a->ThrowAxe(false);
        a->Spear(false);
    }
    if (isDead || isVictory) return; // a clip that ends after the match acts no more
    // Hides the prop of the clip that ran. The one shown again at the end comes from HeldWeapon(),
    // which may differ if a pickup was taken during the clip.
    auto index = static_cast<std::size_t>(type);
    if (engine::GameObject* prop = weaponAnimation[index].Get()) prop->SetActive(false);
    Ablity* held = ablity.Get();
    if (!held) return;
    if (type == AblityType::Spear) {
        if (engine::GameObject* range = spearAffectRange.Get()) range->SetActive(false);
        if (isAntiWeapon) {
            // Lowered before use, so the next thrust aims at targetEnemy again unless AttackTests
            // finds another flying weapon.
            isAntiWeapon = false;
            held->DoAblity(antiWeapon.Get());
        } else {
            held->DoAblity(targetEnemy.Get());
        }
    } else {
        held->DoAblity(targetEnemy.Get());
    }
    // The prop is back in hand for the next throw.
    if (engine::GameObject* prop = weaponAnimation[static_cast<std::size_t>(HeldWeapon())].Get())
        prop->SetActive(true);
    if (engine::GameObject* range = spearAffectRange.Get())
        range->SetActive(HeldWeapon() == AblityType::Spear);
}

void SurvivalGameCharacter::Die() {
    if (engine::GameObject* bubble = shield.Get(); bubble && bubble->activeSelf()) {
        // With 3 remaining, three hits count down to 0 with the bubble still up, the fourth hides
        // it, and the fifth reaches the code below.
        if (numberShieldRemaining <= 0)
            bubble->SetActive(false);
        else
            --numberShieldRemaining;
        return;
    }
    if (isDead) return;
    // The integer range leaves out its upper end, so this draws 0 or 1.
    PlaySound(world().random.Range(0, 2) == 0 ? AudioEntityName::PLAYER_DIE_1
                                              : AudioEntityName::PLAYER_DIE_2);
    PlaySound(AudioEntityName::KNIFE_HIT);
    if (SurvivalGameEntityParticle* blood = Blood()) blood->PlayBloodEffect(true);
    isDead = true;
    ShowArrow(false);
    if (CharacterAnimation* a = Anim()) a->Die();
    HitFeedback::Play(world());
    FallInPlace(gameObject(), transform().forward() * -2.0f);
    // Sent last, when isDead is already set, so observers find the player dead;
    // SurvivalGameEnemies stops its bots on this notice.
    Observer::Instance().Notify(ObserverKey::GameOver);
}

void SurvivalGameCharacter::OnBooster(const std::any& data) {
    // The pointer form of any_cast gives null for another type, so a foreign payload is ignored
    // instead of throwing.
    const auto* booster = std::any_cast<BoosterName>(&data);
    if (!booster) return;
    // Doubles the current value, so two speed boosters make it four times the first.
    if (*booster == BoosterName::SPEED) speed *= 2;
    if (*booster == BoosterName::SHIELD)
        if (engine::GameObject* bubble = shield.Get()) bubble->SetActive(true);
}

} // namespace tenfold
