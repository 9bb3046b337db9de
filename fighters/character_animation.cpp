/*
 * Relays between a character's code and its animator. Commands go in through three private helpers
 * that do nothing while no animator is found, and clip events come back through handlers
 * registered by name. Handlers for the bool-driven actions clear their own bool before they tell
 * the character, so the state machine can leave the action.
 */
#include "fighters/character_animation.h"

#include "engine/scene/game_object.h"
#include "fighters/punch_hit_box.h"

namespace tenfold {

CharacterAnimation::CharacterAnimation() {
    // Clips find these handlers by string, so a name here must match the one given to the clip's
    // Event, as PunchPose does with "EndPunchAnim".
    RegisterAnimationEvent("EndPunchAnim", [this] { EndPunchAnim(); });
    RegisterAnimationEvent("OnThrowKniveComplete", [this] { OnThrowKniveComplete(); });
    RegisterAnimationEvent("OnThrowAxeComplete", [this] { OnThrowAxeComplete(); });
    RegisterAnimationEvent("OnSpearComplete", [this] { OnSpearComplete(); });
    RegisterAnimationEvent("OnEndDie", [this] { OnEndDie(); });
    RegisterAnimationEvent("OnEndRevive", [this] { OnEndRevive(); });
    RegisterAnimationEvent("OnEndSmash", [this] { OnEndSmash(); });
}

engine::anim::Animator* CharacterAnimation::Anim() {
    // Looked up again while missing: the character may get its animator later.
    if (!_animator) _animator = GetComponent<engine::anim::Animator>();
    return _animator.Get();
}

void CharacterAnimation::SetBool(const char* name, bool value) {
    if (auto* a = Anim()) a->SetBool(name, value);
}

void CharacterAnimation::SetTrigger(const char* name) {
    if (auto* a = Anim()) a->SetTrigger(name);
}

void CharacterAnimation::PlayState(const char* name) {
    if (auto* a = Anim()) a->Play(name);
}

void CharacterAnimation::Stun(bool stun) {
    SetBool(STUN, stun);
    // Ending a stun does not re-arm the boxes; the next punch does that.
    if (!stun) return;
    for (PunchHitBox* box : gameObject().GetComponentsInChildren<PunchHitBox>(true))
        if (!box->owner || box->owner == &gameObject()) box->SetActiveBoxCollider(false);
}

void CharacterAnimation::EndPunchAnim() {
    // The bool is cleared before the callback, so a target that starts another punch at once keeps
    // its new true.
    SetBool(PUNCH, false);
    onEndPunch.Invoke();
}

void CharacterAnimation::OnThrowKniveComplete() {
    SetBool(THROW_KNIVE, false);
    onThrowKnive.Invoke();
}

void CharacterAnimation::OnThrowAxeComplete() {
    SetBool(AXE, false);
    onThrowAxe.Invoke();
}

void CharacterAnimation::OnSpearComplete() {
    SetBool(SPEAR, false);
    onSpear.Invoke();
}

void CharacterAnimation::OnEndDie() {
    // Die is a trigger, so there is no bool to clear here, nor in OnEndRevive.
    onEndDie.Invoke();
}

void CharacterAnimation::OnEndRevive() {
    onEndRevive.Invoke();
}

void CharacterAnimation::OnEndSmash() {
    SetBool(SMASH, false);
}

} // namespace tenfold
