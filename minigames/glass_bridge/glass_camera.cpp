#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "minigames/glass_bridge/glass_build.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_game_level_controller.h"
#include "minigames/glass_bridge/glass_opening_camera.h"
#include "minigames/glass_bridge/glass_player.h"
#include "shell/main_camera.h"

namespace tenfold::glass {

using engine::Vector3;

static engine::GameObject* SetUp(engine::GameObject* rig, const char* name, Vector3 at, float pitch,
                                 float fieldOfView) {
    engine::GameObject* cam = rig->world().CreateObject(name, rig);
    cam->transform().SetLocalPosition(at);
    cam->transform().SetLocalEulerAngles({pitch, 0, 0});
    cam->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = fieldOfView;
    cam->SetActive(false); // the builder picks one for the bridge's width
    return cam;
}

void BuildCameras(BuildContext& c) {
    engine::World& world = c.world;
    // The rig travels with the jumper; the main camera rides in it once the driver is off.
    engine::GameObject* rig = world.CreateObject("camObj");
    rig->transform().SetPosition({0, BRIDGE_Y, START_Z});
    c.built.rig = rig;

    const MainCamera main = BuildMainCamera(world, engine::Color::Hex(0x2B2D5C), 60,
                                            {engine::visual::BlendStyle::EaseInOut, 1.0f}, rig);
    engine::visual::CameraBrain* brain = main.brain;

    c.built.builder->cam2 = SetUp(rig, "cam2", {0, 5.5f, -8.0f}, 24, 58);
    c.built.builder->cam3 = SetUp(rig, "cam3", {0, 9.0f, -12.5f}, 28, 64);
    c.built.bridge->cameraBrain = brain;

    // Over the home screen the whole bridge, seen from high beside the start.
    engine::GameObject* overview = world.CreateObject("OpeningCamera");
    overview->transform().SetPosition({-16, BRIDGE_Y + 16, START_Z - 10});
    overview->transform().LookAt({0, BRIDGE_Y, START_Z + 22});
    auto* wide = overview->AddComponent<engine::visual::VirtualCamera>();
    wide->priority = 20;
    wide->fieldOfView = 60;
    overview->AddComponent<GlassOpeningCamera>();

    // The fall camera looks down after the jumper from where the panel broke.
    engine::GameObject* fall = world.CreateObject("finalCam");
    auto* watch = fall->AddComponent<engine::visual::VirtualCamera>();
    watch->priority = 30;
    watch->fieldOfView = 60;
    watch->lookAt = &c.built.jumper->gameObject();
    fall->SetActive(false);
    c.built.jumper->finalCam = fall;
    c.built.jumper->camObj = rig;
}

} // namespace tenfold::glass
