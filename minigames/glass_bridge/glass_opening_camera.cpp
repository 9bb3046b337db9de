/*
 * Waits for ReadyGame and then deactivates its own object; OnDestroy removes the same registration
 * that Awake made, so no call reaches a destroyed component.
 */
#include "minigames/glass_bridge/glass_opening_camera.h"

#include "engine/scene/game_object.h"
#include "framework/observer.h"

namespace tenfold {

void GlassOpeningCamera::Awake() {
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &GlassOpeningCamera::OnReadyGame);
}

void GlassOpeningCamera::OnDestroy() {
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &GlassOpeningCamera::OnReadyGame);
}

void GlassOpeningCamera::OnReadyGame(const std::any&) {
    gameObject().SetActive(false);
}

} // namespace tenfold
