#pragma once
// The only way game code talks to a character's animator: fixed state, trigger and bool
// names, and the relay of the clips' animation events back to the character's code.
// The animator is looked up on first use; without one every command does nothing.
#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "fighters/fighter_callback.h"

namespace tenfold {

class CharacterAnimation final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    // Parameter and state names the character's animator must hold.
    static constexpr const char* MOVE = "Move";
    static constexpr const char* JUMP = "Jump";
    static constexpr const char* PUNCH = "Punch";
    static constexpr const char* STUN = "Stun";
    static constexpr const char* SMASH = "Smash";
    static constexpr const char* THROW_KNIVE = "ThrowKnive";
    static constexpr const char* AXE = "Axe";
    static constexpr const char* SPEAR = "Spear";
    static constexpr const char* DIE = "Die";
    static constexpr const char* FALL = "Fall";
    static constexpr const char* WIN = "Win";
    static constexpr const char* DEFEAT = "Defeat";
    static constexpr const char* REVIVE = "Revive";
    static constexpr const char* STATE_IDLE = "idle";
    static constexpr const char* STATE_FLY = "Fly";

    // Set (or added to) by the owning character; any may stay empty.
    FighterCallback onThrowKnive, onThrowAxe, onSpear, onEndPunch, onEndDie, onEndRevive;

    CharacterAnimation();

    void Run(bool isRun) { SetBool(MOVE, isRun); }
    void Jump(bool isJump) { SetBool(JUMP, isJump); }
    void Punch(bool punch) { SetBool(PUNCH, punch); }
    // A stunned character's punch boxes are disarmed too, whichever fighter it is.
    void Stun(bool stun);
    void Smash(bool smash) { SetBool(SMASH, smash); }
    void ThrowKnive(bool throwKnive) { SetBool(THROW_KNIVE, throwKnive); }
    void ThrowAxe(bool throwAxe) { SetBool(AXE, throwAxe); }
    void Spear(bool spear) { SetBool(SPEAR, spear); }
    void Die() { SetTrigger(DIE); }
    void Fall() { SetTrigger(FALL); }
    void Win() { SetTrigger(WIN); }
    void Defeat() { SetTrigger(DEFEAT); }
    void Revive() { SetTrigger(REVIVE); }
    void ForceIdle() { PlayState(STATE_IDLE); }
    void ForceFly() { PlayState(STATE_FLY); }

    // Animation events, placed at the ends of the clips; never called by game code.
    void EndPunchAnim();
    void OnThrowKniveComplete();
    void OnThrowAxeComplete();
    void OnSpearComplete();
    void OnEndDie();
    void OnEndRevive();
    void OnEndSmash();

private:
    engine::anim::Animator* Anim();
    void SetBool(const char* name, bool value);
    void SetTrigger(const char* name);
    void PlayState(const char* name);
    engine::Weak<engine::anim::Animator> _animator;
};

} // namespace tenfold
