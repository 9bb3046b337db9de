/*
 * Ties the thrower's animations to the game by holding one pending release step. PlayAnimThrow
 * stores the step and starts both the clip and a timer; whichever reaches ThrowMarble first runs
 * the step, and the other finds it gone. The end event then puts the animator back to normal.
 */
#include "minigames/marbles/marble_game_character.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "fighters/audio_entity_name.h"
#include "minigames/marbles/marble_names.h"

namespace tenfold {

using namespace marbles;

MarbleGameCharacter::MarbleGameCharacter() {
    RegisterAnimationEvent(EVENT_THROW_MARBLE, [this] { ThrowMarble(); });
    RegisterAnimationEvent(EVENT_END_THROW, [this] { OnEndAnimThrow(); });
}

engine::anim::Animator* MarbleGameCharacter::Anim() {
    if (!_animator) _animator = GetComponent<engine::anim::Animator>();
    return _animator.Get();
}

// Without an animator no clip event can come, so the release runs at once.
void MarbleGameCharacter::PlayAnimThrow(float speed, std::function<void()> onRelease) {
    action = std::move(onRelease);
    engine::anim::Animator* animator = Anim();
    if (!animator) {
        ThrowMarble();
        return;
    }
    animator->speed = speed;
    animator->SetBool(PARAM_THROW_MARBLE, true);
    // The timer is not stopped by a normal release. Left running, it could let go of the next
    // marble early if that throw began within its 3 seconds.
    StopSequence(watchdog_);
    watchdog_ = StartSequence(ReleaseWatchdog());
}

engine::Sequence MarbleGameCharacter::ReleaseWatchdog() {
    co_await engine::WaitForSeconds(RELEASE_WATCHDOG_SECONDS);
    if (action) engine::Log::Warning("MarbleGameCharacter: the throw clip never released the marble");
    ThrowMarble();
}

void MarbleGameCharacter::ThrowMarble() {
    // Once per throw, whether the clip or the watchdog comes first.
    auto release = std::move(action);
    // A moved-from function may still hold something, so it is emptied explicitly, and before the
    // call, so that a step which starts another throw keeps its new action.
    action = nullptr;
    if (release) release();
}

void MarbleGameCharacter::OnEndAnimThrow() {
    if (engine::anim::Animator* animator = Anim()) {
        // The throw changed the animator's speed, which would otherwise carry over into later
        // clips.
        animator->speed = 1;
        animator->SetBool(PARAM_THROW_MARBLE, false);
    }
}

void MarbleGameCharacter::Win() {
    if (engine::anim::Animator* animator = Anim()) {
        animator->speed = 1;
        animator->Play(STATE_DANCE);
    }
}

void MarbleGameCharacter::PlayDieEffect() {
    if (AudioEntity* sounds = audioEntity.Get())
        sounds->PlaySound(world().random.Range(0, 2) == 0 ? AudioEntityName::PLAYER_DIE_1
                                                          : AudioEntityName::PLAYER_DIE_2);
    transform().SetEulerAngles({0, 90, 0});
    if (engine::anim::Animator* animator = Anim()) {
        animator->speed = 1;
        animator->Play(STATE_DIE);
    }
    if (auto* e = effect1.Get()) e->Play();
    if (auto* e = effect2.Get()) e->Play();
}

} // namespace tenfold
