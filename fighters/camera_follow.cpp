/*
 * Plays a stage's opening camera animation when the ReadyGame notice arrives, then reacts to
 * events that the animations raise. One event hands the view over to the follow camera, and the
 * others tell the paper flipping manager that its camera moves have ended. The animator and
 * virtual camera are looked up on the same object when first needed.
 */
#include "fighters/camera_follow.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "fighters/paper_camera_target.h"
#include "framework/observer.h"

namespace tenfold {

// The strings are the keys by which animation events reach these methods, so their spelling, odd
// or not, has to match the events exactly.
CameraFollow::CameraFollow() {
    RegisterAnimationEvent("SetToPrefferedAngle", [this] { SetToPrefferedAngle(); });
    RegisterAnimationEvent("OnEndPaperStartAnim", [this] { OnEndPaperStartAnim(); });
    RegisterAnimationEvent("OnEndTurnToPlayerTurnPaperGame", [this] { OnEndTurnToPlayerTurnPaperGame(); });
}

void CameraFollow::Awake() {
    Observer::Instance().AddObserver(ObserverKey::ReadyGame, this, &CameraFollow::Rotation);
}

void CameraFollow::OnDestroy() {
    // Undoes the registration made in Awake with the same key, object and method, so that the
    // observer does not call a destroyed camera.
    Observer::Instance().RemoveObserver(ObserverKey::ReadyGame, this, &CameraFollow::Rotation);
}

engine::anim::Animator* CameraFollow::Anim() {
    if (!_animator) _animator = GetComponent<engine::anim::Animator>();
    return _animator.Get();
}

engine::visual::VirtualCamera* CameraFollow::VirtualCamera() {
    if (!_virtualCamera) _virtualCamera = GetComponent<engine::visual::VirtualCamera>();
    return _virtualCamera.Get();
}

void CameraFollow::PlayAnim(std::string_view name) {
    engine::anim::Animator* animator = Anim();
    WARN_RETURN_IF(!animator,
                   "CameraFollow on " + gameObject().name() + ": no animator to play " + std::string(name));
    // The animator warns once about a state it does not know, and ignores it.
    animator->Play(name);
}

std::string_view CameraFollow::OpeningState(Stages level) {
    switch (level) {
    case Stages::green:
        return "GreenStart";
    case Stages::bomb:
    case Stages::survival:
    case Stages::hideandseek:
        return "General";
    case Stages::jumping:
        return "Jumping";
    case Stages::marble:
        return "Marble";
    default:
        // An empty name means the stage has no opening animation, and Rotation then plays nothing.
        return {};
    }
}

void CameraFollow::Rotation(const std::any&) {
    if (std::string_view state = OpeningState(level); !state.empty()) PlayAnim(state);
}

void CameraFollow::SetToPrefferedAngle() {
    transform().SetEulerAngles(preferredRotation);
    if (engine::visual::VirtualCamera* camera = VirtualCamera()) {
        // The virtual camera adds this offset to its follow target's position, so it has no effect
        // on the pose while there is no target. An empty `target` leaves whatever the camera
        // already follows.
        camera->followOffset = preferredViewingAngle;
        if (target) camera->follow = target;
    }
}

// Paper flipping's manager is looked up, never made: without one the events do nothing.
static PaperCameraTarget* PaperManager(engine::World& world) {
    PaperCameraTarget* found = nullptr;
    world.ForEachObject(
        [&](engine::GameObject& go) {
            // After a match the remaining visits return at once, so the first manager found on an
            // active object wins.
            if (found || !go.activeInHierarchy()) return;
            for (auto* c : go.GetComponents<engine::Component>())
                if (auto* paper = dynamic_cast<PaperCameraTarget*>(c)) {
                    found = paper;
                    return;
                }
        },
        false);
    return found;
}

void CameraFollow::OnEndPaperStartAnim() {
    // The manager is searched for at each event rather than kept, so no stale pointer is held
    // between animations.
    if (PaperCameraTarget* paper = PaperManager(world())) {
        paper->readyState = false;
        paper->isPlayerTurn = true;
    }
}

void CameraFollow::OnEndTurnToPlayerTurnPaperGame() {
    if (PaperCameraTarget* paper = PaperManager(world())) paper->TurnToPlayerTurn();
}

} // namespace tenfold
