/*
 * Hangs the follow camera rig on the player's root object, which it dereferences through the build
 * context, so BuildFighters has to have run before this.
 */
#include "fighters/follow_camera_rig.h"
#include "minigames/survival/survival_animators.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_game_character.h"

namespace tenfold::survival {

void BuildCamera(BuildContext& c) {
    c.built.camera =
        BuildFollowCameraRig(c.world, {engine::Color::Hex(0x3D405B), Stages::survival, CameraController(),
                                       CAMERA_BEHIND, CAMERA_PITCH, &c.built.player->gameObject()});
}

} // namespace tenfold::survival
