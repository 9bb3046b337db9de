/*
 * Plays a soldier's throw and lets go of the bomb when the animation says so. ThrowBomb raises the
 * throw flag, the release event frees the bomb, and the completion event lowers the flag.
 */
#include "minigames/red_light_green_light/bomb_soldier.h"

#include "minigames/red_light_green_light/bomb_green_game.h"
#include "minigames/red_light_green_light/red_light_names.h"

namespace tenfold {

BombSoldier::BombSoldier() {
    RegisterAnimationEvent(redlight::EVENT_RELEASE_BOMB, [this] { ReleaseBomb(); });
    RegisterAnimationEvent(redlight::EVENT_THROW_COMPLETE, [this] { ThrowComplete(); });
}

engine::anim::Animator* BombSoldier::Anim() {
    if (!_animator) _animator = GetComponent<engine::anim::Animator>();
    return _animator.Get();
}

void BombSoldier::ThrowBomb() {
    if (auto* a = Anim()) a->SetBool(redlight::PARAM_THROW, true);
}

void BombSoldier::ThrowComplete() {
    if (auto* a = Anim()) a->SetBool(redlight::PARAM_THROW, false);
}

void BombSoldier::ReleaseBomb() {
    // Cleared even when the bomb is gone, so the soldier can be given another.
    isHoldingBomb = false;
    if (BombGreenGame* held = bomb.Get()) held->Release();
}

} // namespace tenfold
