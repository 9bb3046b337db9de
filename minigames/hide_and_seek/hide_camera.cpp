#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "fighters/camera_follow.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_animators.h"
#include "minigames/hide_and_seek/hide_build.h"
#include "shell/main_camera.h"

namespace tenfold::hide {

void BuildCamera(BuildContext& c) {
    BuildMainCamera(c.world, engine::Color::Hex(0x9BD4F5), 55, {engine::visual::BlendStyle::EaseInOut, 1.0f});

    // The opening looks over the whole map, then comes down behind the player.
    engine::GameObject* rig = c.world.CreateObject("CameraFollow");
    rig->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = 55;
    rig->AddComponent<engine::anim::Animator>()->SetController(CameraController());
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->level = Stages::hideandseek;
    follow->preferredRotation = {CAMERA_PITCH, 0, 0};
    follow->preferredViewingAngle = CAMERA_BEHIND;
    follow->target = &c.built.player->gameObject();
    c.built.camera = follow;
}

} // namespace tenfold::hide
