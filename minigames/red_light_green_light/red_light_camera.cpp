/*
 * Sets up the main camera and the virtual camera rig that follows the runner. c.built must already
 * hold the start area and the runner, because the rig is parented to the one and targets the
 * other.
 */
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "fighters/camera_follow.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_animators.h"
#include "minigames/red_light_green_light/red_light_build.h"
#include "shell/main_camera.h"

namespace tenfold::redlight {

void BuildCamera(BuildContext& c) {
    BuildMainCamera(c.world, engine::Color::Hex(0x9BD4F5), 55, {engine::visual::BlendStyle::EaseInOut, 1.0f});

    // The rig rides with the start area, so its clips frame the runners at every course length.
    engine::GameObject* rig = c.world.CreateObject("CameraFollow", c.built.startArea);
    rig->transform().SetLocalPosition(CAMERA_BEHIND);
    rig->transform().SetLocalEulerAngles({CAMERA_PITCH, 0, 0});
    rig->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = 55;
    rig->AddComponent<engine::anim::Animator>()->SetController(CameraController());
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->level = Stages::green;
    // These two values are also the last keys of the GreenStart clip, so the follow code takes
    // over from where the clip leaves the rig.
    follow->preferredRotation = {CAMERA_PITCH, 0, 0};
    follow->preferredViewingAngle = CAMERA_BEHIND;
    follow->target = &c.built.runner->gameObject();
    c.built.camera = follow;
}

} // namespace tenfold::redlight
