/*
 * Animates the bomb's model. A notification sets the flicking flag, after which each physics step
 * moves the light's intensity, while the cord and spark move when a caller passes in the fraction
 * of fuse left. Awake and OnDestroy must add and remove the same observer.
 */
#include "minigames/bomb_tag/bomb.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/observer.h"

namespace tenfold {

static constexpr float CORD_LENGTH = 0.35f; // metres of a fresh fuse on the model
static constexpr float BALL_TOP = 0.3f;     // where the cord leaves the ball

void Bomb::Awake() {
    Observer::Instance().AddObserver(ObserverKey::_3sToExplode, this, &Bomb::Flick);
}

void Bomb::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::_3sToExplode, this, &Bomb::Flick);
}

void Bomb::Flick(const std::any&) {
    isFlicking = true;
}

void Bomb::FixedUpdate() {
    if (!isFlicking) return;
    // The direction turns before the step is added, so the value can pass a bound by less than one
    // step: with steps of 0.4 it goes 0, 0.4, 0.8, 1.2, 0.8.
    if (currentIntensity >= 1 && mark == 1) mark = -1;
    if (currentIntensity <= 0 && mark == -1) mark = 1;
    currentIntensity += flickSpeed * static_cast<float>(mark) * world().clock.fixedDeltaTime();
    if (auto* light = lightEffect.Get()) light->intensity = currentIntensity;
}

void Bomb::ShowFuse(float fraction) {
    const float left = std::clamp(fraction, 0.0f, 1.0f);
    if (engine::GameObject* cord = fuse.Get()) {
        engine::Transform& t = cord->transform();
        const engine::Vector3 scale = t.localScale();
        // The floor keeps the cord from reaching zero height.
        t.SetLocalScale({scale.x, std::max(0.02f, left * CORD_LENGTH), scale.z});
        engine::Vector3 at = t.localPosition();
        // The cord's centre sits half its length above the ball: at half a fuse it is 0.175 long
        // and centred at 0.3875, with the spark at 0.475.
        at.y = BALL_TOP + left * CORD_LENGTH / 2;
        t.SetLocalPosition(at);
    }
    if (engine::GameObject* tip = spark.Get()) {
        engine::Vector3 at = tip->transform().localPosition();
        at.y = BALL_TOP + left * CORD_LENGTH;
        tip->transform().SetLocalPosition(at);
    }
}

} // namespace tenfold
