#include "fighters/follow_camera_rig.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_animators.h"
#include "minigames/hide_and_seek/hide_build.h"

namespace tenfold::hide {

void BuildCamera(BuildContext& c) {
    // The opening looks over the whole map, then comes down behind the player.
    c.built.camera =
        BuildFollowCameraRig(c.world, {engine::Color::Hex(0x9BD4F5), Stages::hideandseek, CameraController(),
                                       CAMERA_BEHIND, CAMERA_PITCH, &c.built.player->gameObject()});
}

} // namespace tenfold::hide
