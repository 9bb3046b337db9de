/*
 * Gives a bot its bomb tag behaviour by overriding hooks of the shared bot motion, while the bomb
 * itself lives in the BombController on the same object. `isBreakTimeForRetarget` paces the chase
 * and also blocks it during a launch; `isRunningAway` spans a flight of one or more legs. The
 * trigger callbacks remember the touched bot's holder, so HandOver can be tried again while
 * contact lasts. An ActiveBomb notice that names this object leads to Die.
 */
#include "minigames/bomb_tag/bomb_game_enemy.h"

#include "engine/scene/world.h"
#include "fighters/bomb_game_particle.h"
#include "framework/observer.h"
#include "minigames/bomb_tag/bomb_contact.h"
#include "minigames/bomb_tag/bomb_tag_names.h"

namespace tenfold {

using engine::Vector3;

BombGameEnemy::BombGameEnemy() : BotFighter(BotMotionRow(Stages::bomb)) {}

void BombGameEnemy::Awake() {
    BotFighter::Awake();
    Observer::Instance().AddObserver(ObserverKey::ActiveBomb, this, &BombGameEnemy::OnActiveBomb);
}

void BombGameEnemy::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ActiveBomb, this, &BombGameEnemy::OnActiveBomb);
}

// Looked up on first use and cached weakly, so a lost holder is searched for again. The result can
// be null, and callers check it.
BombController* BombGameEnemy::Controller() const {
    if (!_bombController) _bombController = GetComponent<BombController>();
    return _bombController.Get();
}

void BombGameEnemy::HoldBomb(bool isFlicking, float bombTime) {
    if (BombController* mine = Controller()) mine->HoldBomb(isFlicking, bombTime);
}

bool BombGameEnemy::IsHoldingBomb() const {
    const BombController* mine = Controller();
    return mine && mine->isHoldingBomb;
}

// The flicker state and `currentMaxBombTime` are read after this holder has let go, so
// BombController::PassBomb has to leave both readable. With no bomb object the other side starts
// without the flicker.
void BombGameEnemy::PassBomb(BombController& other) {
    BombController* mine = Controller();
    if (!mine) return;
    mine->PassBomb();
    const Bomb* bomb = mine->bombObject.Get();
    other.HoldBomb(bomb && bomb->isFlicking, mine->currentMaxBombTime);
}

void BombGameEnemy::Retarget() {
    if (!isBreakTimeForRetarget) corChasing = StartSequence(Chase());
}

engine::Sequence BombGameEnemy::Chase() {
    // Raised whether or not there is anything to chase, so a bot without a bomb also waits out
    // `retargetTime` before the next Chase can start.
    isBreakTimeForRetarget = true;
    engine::GameObject* target = attackTarget.Get();
    if (target && IsHoldingBomb()) {
        FaceSteeringTarget();
        if (CharacterAnimation* a = Anim()) a->Run(true);
        if (engine::nav::NavMeshAgent* a = Agent(); a && a->enabled() && a->isOnNavMesh())
            a->SetDestination(target->transform().position());
    }
    co_await engine::WaitForSeconds(retargetTime);
    isBreakTimeForRetarget = false;
}

bool BombGameEnemy::TargetWithinRange() {
    const engine::GameObject* target = attackTarget.Get();
    return target &&
           Vector3::Distance(target->transform().position(), transform().position()) <= runAwayRange;
}

// Starts only the first leg of a flight: `isRunningAway` blocks further calls, and
// KeepsWalkingOnArrival picks the later legs.
void BombGameEnemy::FleeCheck() {
    if (IsHoldingBomb() || isRunningAway || !TargetWithinRange()) return;
    isRunningAway = true;
    StopAgent();
    GetNextPosition();
    ResumeAgent();
}

// With the range at 3 m, a target 2.5 m away on arrival means another leg; at 3.5 m the flag
// drops, and FleeCheck may start a new flight later.
bool BombGameEnemy::KeepsWalkingOnArrival() {
    if (isRunningAway && TargetWithinRange()) {
        GetNextPosition();
        return true;
    }
    isRunningAway = false;
    return false;
}

void BombGameEnemy::OnLaunched() {
    // A Chase still in its wait would otherwise lower the flag in mid-air and let the bot retarget
    // before landing.
    StopSequence(corChasing);
    isBreakTimeForRetarget = true; // until it lands
}

void BombGameEnemy::OnLanded() {
    isBreakTimeForRetarget = false;
}

void BombGameEnemy::OnTriggerEnter(engine::physics::Collider& other) {
    if (engine::GameObject* bot = bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_ENEMY)) {
        targetEnemyBombController = bot->GetComponent<BombController>();
        HandOver();
    } else if (bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_CHARACTER)) {
        if (!isDead && !isStopAction) Punch(HAND_OVER_PUNCH);
    }
}

// Repeats the attempt during contact, because at first touch either side may be unable to trade
// yet, or both may be with or without a bomb.
void BombGameEnemy::OnTriggerStay(engine::physics::Collider& other) {
    if (targetEnemyBombController && bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_ENEMY))
        HandOver();
}

void BombGameEnemy::OnTriggerExit(engine::physics::Collider& other) {
    engine::GameObject* bot = bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_ENEMY);
    // Only the remembered bot clears the link: after touching A and then B, A's leaving keeps B.
    if (bot && targetEnemyBombController && &targetEnemyBombController->gameObject() == bot)
        targetEnemyBombController.Reset();
}

void BombGameEnemy::HandOver() {
    BombController* mine = Controller();
    BombController* theirs = targetEnemyBombController.Get();
    if (!mine || !theirs || isDead || isStopAction) return; // the match is over
    if (!mine->CanTrade() || !theirs->CanTrade() || mine->isHoldingBomb == theirs->isHoldingBomb) return;
    // Read before the trade, which changes who holds the bomb.
    const bool gives = mine->isHoldingBomb;
    Punch(HAND_OVER_PUNCH);
    BombController::HandOver(*mine, *theirs);
    if (gives) GetNextPosition(); // off it goes, away from the one it tagged
}

void BombGameEnemy::OnActiveBomb(const std::any& data) {
    // Every subscribed bot hears the notice, so the payload is compared with this object; a
    // payload of another type gives a null pointer and is ignored.
    const auto* exploded = std::any_cast<engine::GameObject*>(&data);
    if (exploded && *exploded == &gameObject()) Die();
}

void BombGameEnemy::Die() {
    if (isDead) return;
    isDead = true;
    static constexpr const char* CRIES[] = {AudioEntityName::BOT_DIE_1, AudioEntityName::BOT_DIE_2,
                                            AudioEntityName::BOT_DIE_3};
    // The upper bound is exclusive: draws of 1 to 3 become indices 0 to 2.
    PlaySound(CRIES[world().random.Range(1, 4) - 1]);
    if (auto* body = Mover()) body->SetEnabled(false);
    if (BombController* mine = Controller()) mine->fighterDead = true;
    if (CharacterAnimation* a = Anim()) {
        a->Stun(false); // a stun cut short by death must not play over it
        a->Die();
    }
    if (BombGameEntityParticle* p = Particles()) p->PlayBloodPoolEffect();
    if (BombGameParticle* blast = BombGameParticle::Find(world())) blast->Explosion(transform().position());
    StopAgent();
    Remove();
}

} // namespace tenfold
