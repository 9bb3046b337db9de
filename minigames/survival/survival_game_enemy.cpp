/*
 * Drives a bot's chasing, attacking, resting and dying. Retarget feeds two timed paths:
 * TargetCheck, which chases and strikes on closing in, and ScheduledAttackTest, which runs
 * AttackTests. Both attack through Attack and DelayAttack, and the clip's callback then uses the
 * weapon in OnWeaponUsed. isAttackCountDowning blocks both paths during a cool-down, while
 * restTime pauses the first and lets knife and spear attacks through in the second.
 */
#include "minigames/survival/survival_game_enemy.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "fighters/fighter_motion_settings.h"
#include "minigames/survival/ablities.h"
#include "minigames/survival/survival_game_item_manager.h"

namespace tenfold {

using engine::Vector3;

SurvivalGameEnemy::SurvivalGameEnemy() : BotFighter(BotMotionRow(Stages::survival)) {}

void SurvivalGameEnemy::Awake() {
    BotFighter::Awake();
    if (CharacterAnimation* a = Anim()) {
        // One handler serves all three clips, since the Ablity itself knows which weapon is held.
        a->onThrowKnive.Add(*this, [this] { OnWeaponUsed(); });
        a->onThrowAxe.Add(*this, [this] { OnWeaponUsed(); });
        a->onSpear.Add(*this, [this] { OnWeaponUsed(); });
    }
}

SurvivalGameEntityParticle* SurvivalGameEnemy::Blood() {
    if (!_survivalGameEntityParticle)
        _survivalGameEntityParticle = GetComponent<SurvivalGameEntityParticle>();
    return _survivalGameEntityParticle.Get();
}

AblityType SurvivalGameEnemy::HeldWeapon() const {
    const Ablity* held = ablity.Get();
    return held ? held->currentAblity : AblityType::Axe;
}

void SurvivalGameEnemy::SetWeapon(AblityType type) {
    if (Ablity* held = ablity.Get()) held->currentAblity = type;
    for (int i = 0; i < ABLITY_COUNT; ++i)
        if (engine::GameObject* prop = weaponAnimation[static_cast<std::size_t>(i)].Get())
            prop->SetActive(i == static_cast<int>(type));
}

void SurvivalGameEnemy::RandomWeapon() {
    // The upper end is left out, so this draws 1 or 2. It relies on the axe and the spear having
    // those enum values; the knife is not drawn.
    SetWeapon(static_cast<AblityType>(world().random.Range(1, 3)));
}

Vector3 SurvivalGameEnemy::WanderCentre() {
    // Asking for the centre also marks the bot as roaming. With no arena set, it roams around the
    // spot where it stands.
    isFreeMoving = true;
    if (const engine::GameObject* centre = arenaCentre.Get()) return centre->transform().position();
    return transform().position();
}

bool SurvivalGameEnemy::InReach(float range) const {
    const engine::GameObject* target = attackTarget.Get();
    return target && Vector3::Distance(transform().position(), target->transform().position()) <= range;
}

// Advances both timers. Time for TargetCheck gathers only outside a rest, whereas the attack tests
// go on during one, because the knife and the spear there require it.
void SurvivalGameEnemy::Retarget() {
    if (!restTime) {
        countTimeTarget += world().clock.deltaTime();
        // Catches up after a long frame: 2.5 s gathered with a step of 1 gives two checks and
        // leaves 0.5. The conditions are read again each round because TargetCheck can start a
        // rest; the unused time then waits until the rest ends.
        while (countTimeTarget >= offSetTargetTime && !restTime && !isDead) {
            countTimeTarget -= offSetTargetTime;
            TargetCheck();
        }
    }
    if (!isDelayingAttack && !isDead) {
        // Keeps a single test waiting at a time; ScheduledAttackTest lowers the flag when its wait
        // is over.
        isDelayingAttack = true;
        StartSequence(ScheduledAttackTest());
    }
}

void SurvivalGameEnemy::TargetCheck() {
    const engine::GameObject* target = attackTarget.Get();
    if (!target) return;
    // isChasing makes this a one-time step per chase: the bot turns and sets off towards where the
    // target stands at this moment.
    if (InReach(chaseRange) && !isChasing) {
        isChasing = true;
        StopAgent();
        Face(target->transform().position());
        if (engine::nav::NavMeshAgent* a = Agent(); a && a->enabled() && a->isOnNavMesh())
            a->SetDestination(target->transform().position());
        ResumeAgent();
    }
    if (isAttackCountDowning || !isChasing) return;
    // Only the spear and the knife strike from here. An axe holder falls through to the return,
    // goes on chasing without a rest, and leaves its throws to AttackTests. A knife holder with
    // its target 4 metres away also returns, as its reach is 3.75.
    const AblityType held = HeldWeapon();
    if (held == AblityType::Spear && InReach(spearAttackRange)) {
        isChasing = false;
        Attack(AblityType::Spear);
    } else if (held == AblityType::Knife && InReach(throwKnifeAttackRange)) {
        isChasing = false;
        Attack(AblityType::Knife);
    } else {
        return;
    }
    RestAfterAttack();
}

void SurvivalGameEnemy::RestAfterAttack() {
    restTime = true;
    StopAgent();
    if (auto* bank = Sounds()) bank->StopSound(AudioEntityName::RUN);
    if (CharacterAnimation* a = Anim()) a->Run(false);
    // Stops a rest still running, whose end would otherwise cut the new one short.
    StopSequence(CorGetRest);
    CorGetRest = StartSequence(ShortRest());
}

engine::Sequence SurvivalGameEnemy::ShortRest() {
    // minRestTime is the upper limit of the draw, so a rest can be anything from nothing up to it.
    co_await engine::WaitForSeconds(world().random.Range(0.0f, minRestTime));
    // The next goal is chosen while restTime is still set, before Retarget can resume its checks.
    GetNextPosition();
    restTime = false;
}

engine::Sequence SurvivalGameEnemy::ScheduledAttackTest() {
    co_await engine::WaitForSeconds(detectAttackStep);
    // Lowered before the test and whatever its outcome, so that Retarget can schedule the next
    // one.
    isDelayingAttack = false;
    if (!isDead && !isStopAction) AttackTests();
}

void SurvivalGameEnemy::AttackTests() {
    if (isAttackCountDowning) return;
    switch (HeldWeapon()) {
    case AblityType::Knife:
        // restTime limits this to a bot that is resting; throws on closing in belong to
        // TargetCheck.
        if (restTime && InReach(throwKnifeAttackRange)) Attack(AblityType::Knife);
        break;
    case AblityType::Axe: {
        auto& physics = world().System<engine::physics::PhysicsWorld>();
        const auto& layers = world().layers;
        // Half extents again: 3.75 gives 1.875, so the centre is 1.875 metres ahead and the box is
        // 1 by 1 by 3.75.
        const float half = throwAxeAttackRange / 2;
        const Vector3 centre = transform().position() + transform().forward() * half;
        const Vector3 extents{0.5f, 0.5f, half};
        const auto bots = physics.OverlapBox(centre, extents, engine::Quaternion::Identity(),
                                             layers.GetMask({survival::LAYER_ENEMY}),
                                             engine::physics::QueryTriggerInteraction::Ignore);
        if (bots.size() == 1 && &bots.front()->gameObject() == &gameObject()) break;
        const bool player = !physics
                                 .OverlapBox(centre, extents, engine::Quaternion::Identity(),
                                             layers.GetMask({survival::LAYER_CHARACTER}),
                                             engine::physics::QueryTriggerInteraction::Ignore)
                                 .empty();
        if (!bots.empty() || player) Attack(AblityType::Axe);
        break;
    }
    case AblityType::Spear:
        if (restTime && InReach(spearAttackRange)) Attack(AblityType::Spear);
        break;
    }
}

void SurvivalGameEnemy::Attack(AblityType type) {
    // The cool-down flag rises only after the hesitation, so a second call can arrive in between.
    // It replaces the waiting attack instead of adding another, and the hesitation starts over.
    StopSequence(corDelayAttack);
    corDelayAttack = StartSequence(DelayAttack(type));
}

engine::Sequence SurvivalGameEnemy::DelayAttack(AblityType type) {
    co_await engine::WaitForSeconds(world().random.Range(0.2f, 0.5f));
    CharacterAnimation* a = Anim();
    // Read after the wait, so the bot turns to where the target is now, not where it was when the
    // attack was chosen.
    const engine::GameObject* target = attackTarget.Get();
    // The axe's time is the default; the other two branches replace it. The cool-down runs from
    // the start of the clip, so a knife is ready again 1.2 to 1.5 s after the decision.
    float coolDown = countDownAxeTime;
    if (type == AblityType::Knife) {
        if (a) a->ThrowKnive(true);
        if (target) Face(target->transform().position());
        coolDown = countDownKnifeTime;
    } else if (type == AblityType::Axe) {
        if (a) a->ThrowAxe(true);
    } else {
        if (a) a->Spear(true);
        if (target) Face(target->transform().position());
        coolDown = countDownSpearTime;
    }
    isAttackCountDowning = true;
    // Runs as a sequence of its own, so stopping corDelayAttack does not cancel it and leave the
    // flag up.
    StartSequence(CoolDown(coolDown));
}

engine::Sequence SurvivalGameEnemy::CoolDown(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isAttackCountDowning = false;
}

// Resets the animation flags before the check below, so they are cleared even when the bot may no
// longer act.
void SurvivalGameEnemy::OnWeaponUsed() {
    if (CharacterAnimation* a = Anim()) {
        a->ThrowKnive(false);
        a->ThrowAxe(false);
        a->Spear(false);
    }
    if (isDead || isStopAction) return; // a clip that ends after death or the match acts no more
    if (Ablity* held = ablity.Get()) held->DoAblity(attackTarget.Get());
}

void SurvivalGameEnemy::Die() {
    if (isDead) return;
    PlaySound(AudioEntityName::KNIFE_HIT);
    static constexpr const char* CRIES[] = {AudioEntityName::BOT_DIE_1, AudioEntityName::BOT_DIE_2,
                                            AudioEntityName::BOT_DIE_3};
    // Draws 0, 1 or 2; the bound must follow the length of CRIES.
    PlaySound(CRIES[world().random.Range(0, 3)]);
    if (SurvivalGameEntityParticle* blood = Blood()) blood->PlayBloodEffect(true);
    isDead = true;
    if (CharacterAnimation* a = Anim()) a->Die();
    StopAgent();
    gameObject().SetLayer(0); // weapons, pickups and the others' tests no longer see it
    for (auto& prop : weaponAnimation)
        if (engine::GameObject* go = prop.Get()) go->SetActive(false);
    // Hiding the props leaves the Ablity untouched, so HeldWeapon() still names the weapon to
    // drop.
    if (SurvivalGameItemManager* items = SurvivalGameItemManager::Instance(world()))
        items->SpawnItem(transform().position(), HeldWeapon());
    // Comes last, as the steps above still need the body's position and weapon.
    Remove();
}

} // namespace tenfold
