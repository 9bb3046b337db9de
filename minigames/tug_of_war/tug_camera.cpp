#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "minigames/tug_of_war/pull_control.h"
#include "minigames/tug_of_war/tug_build.h"
#include "shell/main_camera.h"

namespace tenfold::tug {

// A virtual camera placed at `at`, turned by `euler`.
static engine::GameObject* Shot(BuildContext& c, const char* name, engine::Vector3 at, engine::Vector3 euler,
                                float fieldOfView) {
    engine::GameObject* go = c.world.CreateObject(name);
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles(euler);
    go->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = fieldOfView;
    return go;
}

void BuildCameras(BuildContext& c) {
    BuildMainCamera(c.world, engine::Color::Hex(0x9BD4F5), 55, {engine::visual::BlendStyle::EaseInOut, 1.5f});
    // The opening shows both teams across the gap from the side; play looks down the rope
    // from behind the player's team, the gap and the opponents ahead.
    c.built.control->camWait = Shot(c, "camWait", {34, 12, 0}, {16, -90, 0}, 45);
    engine::GameObject* play = Shot(c, "camPlay", {0, 6.5f, 17}, {17, 180, 0}, 55);
    play->SetActive(false);
    c.built.control->camPlay = play;
}

} // namespace tenfold::tug
