/*
 * Shows the badge while the alert is up, then holds it over the torso given to Follow.
 */
#include "minigames/red_light_green_light/caught_marker.h"

#include "engine/scene/world.h"

namespace tenfold {

void CaughtMarker::Follow(engine::GameObject* torso) {
    torso_ = torso;
}

void CaughtMarker::LateUpdate() {
    engine::GameObject* drawn = badge.Get();
    if (!drawn) return;
    const engine::GameObject* flag = alert.Get();
    const bool caught = flag && flag->activeSelf();
    engine::GameObject* torso = torso_.Get();
    const double now = world().clock.unscaledTime();
    bool show = caught;
    if (caught) {
        hideAt_ = -1;
    } else if (torso) {
        // The deadline is set once: a hold starting at 10 s ends at 11.5 s. An alert raised again
        // resets it.
        if (hideAt_ < 0) hideAt_ = now + holdSeconds;
        show = now < hideAt_;
    }
    if (torso && show)
        drawn->transform().SetPosition(torso->transform().position() + engine::Vector3{0, heightAbove, 0});
    if (drawn->activeSelf() != show) drawn->SetActive(show);
}

} // namespace tenfold
