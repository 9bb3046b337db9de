#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "fighters/camera_follow.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_tag_animators.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "shell/main_camera.h"

namespace tenfold::bombtag {

void BuildCamera(BuildContext& c) {
    BuildMainCamera(c.world, engine::Color::Hex(0x9BD4F5), 55, {engine::visual::BlendStyle::EaseInOut, 1.0f});

    engine::GameObject* rig = c.world.CreateObject("CameraFollow");
    rig->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = 55;
    rig->AddComponent<engine::anim::Animator>()->SetController(CameraController());
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->level = Stages::bomb;
    follow->preferredRotation = {CAMERA_PITCH, 0, 0};
    follow->preferredViewingAngle = CAMERA_BEHIND;
    follow->target = &c.built.player->gameObject();
    c.built.camera = follow;
}

} // namespace tenfold::bombtag
