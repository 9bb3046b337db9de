#pragma once
// The follow camera's rig: an animator that moves it by state name, the virtual camera on
// the same object, and per minigame the state it plays when a level opens ("ReadyGame").
// Animation events of the rig's clips call SetToPrefferedAngle and the paper game's hooks.
//
// The animator and the virtual camera are looked up on first use; an unknown state name is
// a warning and changes nothing.
#include <any>
#include <string_view>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/core/math.h"
#include "engine/visual/virtual_camera.h"
#include "shell/enums.h"
#include "shell/race_actors.h"

namespace tenfold {

class CameraFollow final : public DollCamera, public engine::anim::AnimationEventReceiver {
public:
    engine::Vector3 preferredRotation;     // degrees, the rig's world rotation when following
    engine::Vector3 preferredViewingAngle; // the virtual camera's follow offset
    Stages level = Stages::green;          // which minigame this camera serves
    // What the virtual camera follows once set to the preferred angle; may be empty.
    engine::Weak<engine::GameObject> target;

    CameraFollow();

    void PlayAnim(std::string_view name) override;
    // "ReadyGame": the opening shot of this camera's minigame.
    void Rotation(const std::any& data);
    void SetToPrefferedAngle();
    void OnEndPaperStartAnim();
    void OnEndTurnToPlayerTurnPaperGame();

    // The state played on "ReadyGame" for a minigame; empty when it has none.
    static std::string_view OpeningState(Stages level);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::anim::Animator* Anim();
    engine::visual::VirtualCamera* VirtualCamera();
    engine::Weak<engine::anim::Animator> _animator;
    engine::Weak<engine::visual::VirtualCamera> _virtualCamera;
};

} // namespace tenfold
