#pragma once
// A survival fighter's blood and push effects. The blood splash can be thrown in a random
// direction within [minAngel, maxAngel] degrees about x and y.
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"

namespace tenfold {

class SurvivalGameEntityParticle final : public engine::Component {
public:
    engine::Weak<engine::visual::ParticleSystem> bloodSplashEffect;
    engine::Weak<engine::visual::ParticleSystem> bloodPoolEffect;
    engine::Weak<engine::visual::ParticleSystem> pushEffect;
    float minAngel = -30.0f; // degrees
    float maxAngel = 30.0f;

    void PlayPushEffect();
    void PlayBloodEffect(bool isRandomBloodSplashDirection);
    // The splash's world rotation becomes (x, y, 0), x drawn before y, both bounds included.
    void RandomBloodSplashDirection();
};

} // namespace tenfold
