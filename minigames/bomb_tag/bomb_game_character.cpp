/*
 * Joins the player's fighter to its bomb holder, its death and its boosters. The contact callbacks
 * remember the bot last touched and try a hand-over with it on entry and again while contact
 * lasts. An ActiveBomb notification naming this object leads to Die, which sends GameOver or, with
 * an extra life, leaves the rest to two animation callbacks: OnEndDie starts the revive animation
 * and Revive puts the fighter back in play. Between the two, isDead and the holder's fighterDead
 * block trades.
 */
#include "minigames/bomb_tag/bomb_game_character.h"

#include "boosters/booster_name.h"
#include "fighters/bomb_game_particle.h"
#include "framework/observer.h"
#include "minigames/bomb_tag/bomb_contact.h"
#include "minigames/bomb_tag/bomb_tag_names.h"
#include "shell/falling_body.h"
#include "shell/hit_feedback.h"

namespace tenfold {

BombGameCharacter::BombGameCharacter() : PlayerFighter(PlayerMotionRow(Stages::bomb)) {}

void BombGameCharacter::Awake() {
    PlayerFighter::Awake();
    if (CharacterAnimation* relay = Anim()) {
        relay->onEndDie.Set(*this, [this] { OnEndDie(); });
        relay->onEndRevive.Set(*this, [this] { Revive(); });
    }
    Observer::Instance().AddObserver(ObserverKey::ActiveBomb, this, &BombGameCharacter::OnActiveBomb);
}

void BombGameCharacter::OnDestroy() {
    PlayerFighter::OnDestroy();
    Observer::Instance().RemoveObserver(ObserverKey::ActiveBomb, this, &BombGameCharacter::OnActiveBomb);
}

BombController* BombGameCharacter::Controller() {
    // Looked up again only while the weak reference is empty.
    if (!_bombController) _bombController = GetComponent<BombController>();
    return _bombController.Get();
}

void BombGameCharacter::HoldBomb(bool isFlicking, float bombTime) {
    if (BombController* mine = Controller()) mine->HoldBomb(isFlicking, bombTime);
}

bool BombGameCharacter::IsHoldingBomb() {
    BombController* mine = Controller();
    return mine && mine->isHoldingBomb;
}

void BombGameCharacter::PassBomb(BombController& other) {
    BombController* mine = Controller();
    if (!mine) return;
    const Bomb* bomb = mine->bombObject.Get();
    other.HoldBomb(bomb && bomb->isFlicking, mine->currentMaxBombTime);
}

void BombGameCharacter::OnTriggerEnter(engine::physics::Collider& other) {
    engine::GameObject* bot = bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_ENEMY);
    if (!bot) return;
    targetEnemyBombController = bot->GetComponent<BombController>();
    if (targetEnemyBombController) OnCollideAnotherEnemy();
}

void BombGameCharacter::OnTriggerStay(engine::physics::Collider& other) {
    // Trying again during contact lets a trade refused by a cool-down go through once both sides
    // are ready.
    if (targetEnemyBombController && bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_ENEMY))
        OnCollideAnotherEnemy();
}

void BombGameCharacter::OnTriggerExit(engine::physics::Collider& other) {
    // Once that bot has moved off, there is nobody to trade with at a distance.
    engine::GameObject* bot = bombtag::TouchingFighter(other, gameObject(), bombtag::LAYER_ENEMY);
    // Another bot leaving must not clear the target, so the objects are compared.
    if (bot && targetEnemyBombController && &targetEnemyBombController->gameObject() == bot)
        targetEnemyBombController.Reset();
}

void BombGameCharacter::OnCollideAnotherEnemy() {
    BombController* mine = Controller();
    BombController* theirs = targetEnemyBombController.Get();
    if (!mine || !theirs || isDead || isVictory) return;
    BombController::HandOver(*mine, *theirs);
}

// Both switch together: the mover is what contacts recognise as a body, and fighterDead makes
// CanTrade refuse a hand-over whichever side starts it.
void BombGameCharacter::SetBody(bool on) {
    if (auto* body = Mover()) body->SetEnabled(on);
    if (BombController* mine = Controller()) mine->fighterDead = !on;
}

void BombGameCharacter::OnActiveBomb(const std::any& data) {
    // Each holder's burnt fuse arrives through this one key, so the payload is matched against
    // this object. The pointer form of any_cast gives null for another type instead of throwing.
    const auto* exploded = std::any_cast<engine::GameObject*>(&data);
    if (exploded && *exploded == &gameObject()) Die();
}

void BombGameCharacter::Die() {
    if (isDead) return;
    // Set first, so a second call returns at the guard and the effects and notification run once
    // per death.
    isDead = true;
    SetBody(false);
    if (CharacterAnimation* a = Anim()) {
        a->Stun(false); // a stun cut short by death must not play over it
        a->Die();
    }
    if (BombGameEntityParticle* p = Particles()) p->PlayBloodPoolEffect();
    if (BombGameParticle* blast = BombGameParticle::Find(world())) blast->Explosion(transform().position());
    HitFeedback::Play(world());
    // A death that ends the match leaves a body; one the extra life undoes keeps the figure.
    if (!haveExtraLife) FallInPlace(gameObject(), engine::Vector3{0, 2.5f, 0} - transform().forward() * 2.0f);
    // The extra life is still set here and is cleared in Revive, since OnEndDie reads it when the
    // die animation ends.
    Observer::Instance().Notify(haveExtraLife ? ObserverKey::PlayerExplodeButRevive : ObserverKey::GameOver);
}

void BombGameCharacter::OnEndDie() {
    if (!haveExtraLife) return;
    if (CharacterAnimation* a = Anim()) a->Revive();
    if (BombGameEntityParticle* p = Particles()) p->PlayHealEffect();
}

// Uses up the extra life, so the next burnt fuse sends GameOver. The body comes back last, when
// isDead is already false.
void BombGameCharacter::Revive() {
    isDead = false;
    haveExtraLife = false;
    if (CharacterAnimation* a = Anim()) a->ForceIdle();
    SetBody(true);
}

void BombGameCharacter::OnBooster(const std::any& data) {
    const std::optional<BoosterName> booster = BoosterFromPayload(data);
    if (!booster) return;
    if (*booster == BoosterName::SPEED && !speedBoosted_) {
        speedBoosted_ = true; // a second switch-on does not stack
        speed *= 2;
    } else if (*booster == BoosterName::REVIVE && !reviveBoosted_) {
        // Stays set after the life is used, so switching the booster on again gives no second
        // life.
        reviveBoosted_ = true;
        haveExtraLife = true;
    }
}

} // namespace tenfold
