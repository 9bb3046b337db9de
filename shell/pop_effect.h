#pragma once
// Confetti: four emitters fired half a second apart, each with a firework sound. PopEffect
// stands in the 3D world, PopEffectUI on the screen and may repeat every 5 s.
#include "engine/scene/component.h"

namespace engine::visual {
class ParticleSystem;
}

namespace tenfold {

class ConfettiEmitters : public engine::Component {
public:
    engine::Weak<engine::visual::ParticleSystem> confettiBlast1;
    engine::Weak<engine::visual::ParticleSystem> confettiBlast2;
    engine::Weak<engine::visual::ParticleSystem> confettiDirectional1;
    engine::Weak<engine::visual::ParticleSystem> confettiDirectional2;

protected:
    engine::Sequence Confetti();
};

class PopEffect final : public ConfettiEmitters {
public:
    void PlayPopEffect();
};

class PopEffectUI final : public ConfettiEmitters {
public:
    // With `isLoop` the confetti comes again every 5 s until stopped or hidden.
    void PlayPopEffect(bool isLoop);
    void StopPopEffect();

private:
    engine::Sequence Play(bool isLoop);
    engine::SequenceHandle running_;
};

} // namespace tenfold
