/*
 * Puts the follow camera rig on the player's object and records it in the build context; the
 * fighters must be built first, because the player pointer is dereferenced here.
 */
#include "fighters/follow_camera_rig.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_tag_animators.h"
#include "minigames/bomb_tag/bomb_tag_build.h"

namespace tenfold::bombtag {

void BuildCamera(BuildContext& c) {
    c.built.camera =
        BuildFollowCameraRig(c.world, {engine::Color::Hex(0x9BD4F5), Stages::bomb, CameraController(),
                                       CAMERA_BEHIND, CAMERA_PITCH, &c.built.player->gameObject()});
}

} // namespace tenfold::bombtag
