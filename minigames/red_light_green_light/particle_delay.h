#pragma once
// On a blood effect: each time it is enabled it waits `timeDelay` seconds and then shows
// `particleBlood`, so a second splash follows the first.
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace tenfold {

class ParticleDelay final : public engine::Component {
public:
    float timeDelay = 0.3f; // seconds
    engine::Weak<engine::GameObject> particleBlood;

protected:
    void OnEnable() override;

private:
    engine::Sequence ShowLater();
};

} // namespace tenfold
