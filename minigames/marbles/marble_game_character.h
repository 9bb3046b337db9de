#pragma once
// The player's thrower. A throw plays the clip at a speed that grows with the strength;
// the clip's release event runs the step given (the marble leaves the hand) and its end
// event settles the animator. Should the release never come (a clip without the event),
// the step runs anyway after a while, so a throw always happens.
#include <functional>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"
#include "fighters/audio_entity.h"

namespace tenfold {

class MarbleGameCharacter final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    static constexpr float RELEASE_WATCHDOG_SECONDS = 3.0f;

    engine::Weak<engine::visual::ParticleSystem> effect1;
    engine::Weak<engine::visual::ParticleSystem> effect2;
    engine::Weak<AudioEntity> audioEntity;
    std::function<void()> action; // runs once at the release

    MarbleGameCharacter();

    void PlayAnimThrow(float speed, std::function<void()> onRelease);
    void ThrowMarble();
    void OnEndAnimThrow();
    void Win();
    void PlayDieEffect();

private:
    engine::anim::Animator* Anim();
    engine::Sequence ReleaseWatchdog();
    engine::Weak<engine::anim::Animator> _animator;
    engine::SequenceHandle watchdog_;
};

} // namespace tenfold
