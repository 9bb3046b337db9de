/*
 * Runs a fighter's fuse from taking a bomb to passing it or exploding. HoldBomb sets the fuse,
 * Update burns it down and picks the tick sound, and at zero Update either puts the bomb away or
 * has the ActiveBomb notification sent. HandOver links two holders by calling PassBomb on one and
 * then HoldBomb on the other. What travels between them is the stored maximum, not the seconds
 * left.
 */
#include "minigames/bomb_tag/bomb_controller.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "fighters/audio_entity_name.h"
#include "framework/observer.h"
#include "minigames/bomb_tag/bomb_game_manager.h"
#include "minigames/bomb_tag/bomb_tag_names.h"

namespace tenfold {

void BombController::Update() {
    if (!isHoldingBomb) return;
    bombTime -= world().clock.deltaTime();
    // The two flags let each tick start once, when the fuse crosses FUSE_STEP, instead of every
    // frame.
    if (bombTime > bombtag::FUSE_STEP && !isSlowBombTick)
        Tick(false);
    else if (bombTime <= bombtag::FUSE_STEP && !isFastBombTick)
        Tick(true);
    if (auto* bomb = bombObject.Get()) bomb->ShowFuse(bombTime / bombtag::FRESH_FUSE);
    if (bombTime > 0) return;
    const BombGameManager* match = BombGameManager::Existing();
    // Once the clock is out or the match decided, a burnt fuse is put away: nobody explodes.
    if (!match || match->currentTime <= 0 || match->isVictory || match->isLose)
        PassBomb();
    else
        ActiveBomb();
}

// The flags are set even without a bomb object or sounds, so Update does not call this again each
// frame.
void BombController::Tick(bool fast) {
    isFastBombTick = fast;
    isSlowBombTick = !fast;
    Bomb* bomb = bombObject.Get();
    AudioEntity* sounds = bomb ? bomb->audioEntity.Get() : nullptr;
    if (!sounds) return;
    sounds->PlaySound(fast ? AudioEntityName::FAST_BOMB_TICK : AudioEntityName::SLOW_BOMB_TICK);
    sounds->StopSound(fast ? AudioEntityName::SLOW_BOMB_TICK : AudioEntityName::FAST_BOMB_TICK);
}

void BombController::ShowBomb(bool shown, bool isFlicking) {
    Bomb* bomb = bombObject.Get();
    if (!bomb) return;
    bomb->isFlicking = isFlicking;
    bomb->gameObject().SetActive(shown);
    if (!shown)
        if (auto* sounds = bomb->audioEntity.Get()) sounds->StopAllSound();
}

void BombController::HoldBomb(bool isFlicking, float maxBombTime) {
    bombTime = maxBombTime;
    currentMaxBombTime = maxBombTime;
    isHoldingBomb = true;
    ShowBomb(true, isFlicking);
    if (auto* bomb = bombObject.Get()) bomb->ShowFuse(bombTime / bombtag::FRESH_FUSE);
    Tick(maxBombTime <= bombtag::FUSE_STEP);
    WaitingAction();
}

void BombController::PassBomb() {
    currentMaxBombTime -= bombtag::FUSE_STEP;
    isHoldingBomb = false;
    bombTime = defaultBombTime;
    isSlowBombTick = isFastBombTick = false;
    ShowBomb(false, false);
    WaitingAction();
}

void BombController::ActiveBomb() {
    // Cleared before the notification, so its listeners see a fighter without a bomb and Update
    // stops burning the fuse.
    isHoldingBomb = false;
    isSlowBombTick = isFastBombTick = false;
    ShowBomb(false, false);
    Observer::Instance().Notify(ObserverKey::ActiveBomb, &gameObject());
}

void BombController::WaitingAction() {
    // A new cool-down replaces a running one, so it lasts its full second.
    StopSequence(coolDown_);
    coolDown_ = StartSequence(CoolDown());
}

engine::Sequence BombController::CoolDown() {
    // If this is stopped during the wait, actionable stays false until the sequence that replaces
    // it finishes.
    actionable = false;
    co_await engine::WaitForSeconds(timeOffset);
    actionable = true;
}

bool BombController::HandOver(BombController& a, BombController& b) {
    if (!a.CanTrade() || !b.CanTrade() || a.isHoldingBomb == b.isHoldingBomb) return false;
    BombController& giver = a.isHoldingBomb ? a : b;
    BombController& taker = a.isHoldingBomb ? b : a;
    // PassBomb comes first because it shortens the giver's maximum, which HoldBomb then takes: 10
    // s becomes 7, then 4, then 1 over three hand-overs. Both calls start a cool-down, so the bomb
    // cannot bounce straight back while the two still touch.
    giver.PassBomb();
    const Bomb* bomb = giver.bombObject.Get();
    taker.HoldBomb(bomb && bomb->isFlicking, giver.currentMaxBombTime);
    return true;
}

} // namespace tenfold
