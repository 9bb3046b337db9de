#pragma once
// The bomb carried in a fighter's hands: its light, its two tick sounds, and the fuse that
// burns down on the model. Shown only while its fighter holds it.
//
// While `isFlicking` the light pulses as a triangle wave between 0 and 1, once a physics step;
// nothing in bomb tag starts it ("_3sToExplode" has no sender), so the light stays as set.
#include <any>

#include "engine/scene/component.h"
#include "engine/visual/light.h"
#include "fighters/audio_entity.h"

namespace tenfold {

class Bomb final : public engine::Component {
public:
    engine::Weak<engine::visual::Light> lightEffect;
    engine::Weak<AudioEntity> audioEntity;  // "SlowBombTick" and "FastBombTick"
    engine::Weak<engine::GameObject> fuse;  // the cord, scaled with the fuse left; may be empty
    engine::Weak<engine::GameObject> spark; // at the cord's end; may be empty
    bool isFlicking = false;
    float flickSpeed = 20.0f; // per second
    int mark = -1;
    float currentIntensity = 0.0f;

    // "_3sToExplode".
    void Flick(const std::any& data);
    // The cord shows `fraction` (0 to 1) of a fresh fuse.
    void ShowFuse(float fraction);

protected:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
};

} // namespace tenfold
