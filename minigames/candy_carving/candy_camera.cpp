/*
 * Creates the main camera and three virtual shots, then hands the guard the brain and the two
 * shots he switches on later. Only the opening shot starts active; candySoilder changes the view
 * by activating the others.
 */
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "minigames/candy_carving/candy_build.h"
#include "minigames/candy_carving/candy_soilder.h"
#include "shell/main_camera.h"

namespace tenfold::candy {

static engine::GameObject* Shot(BuildContext& c, const char* name, engine::Vector3 at, engine::Vector3 euler,
                                float fieldOfView, bool active) {
    engine::GameObject* go = c.world.CreateObject(name);
    go->transform().SetPosition(at);
    go->transform().SetEulerAngles(euler);
    go->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = fieldOfView;
    go->SetActive(active);
    return go;
}

void BuildCameras(BuildContext& c) {
    // Blends take two seconds at first; LickPass shortens them to one when the countdown begins.
    const MainCamera main = BuildMainCamera(c.world, engine::Color::Hex(0x2E2A4F), 55,
                                            {engine::visual::BlendStyle::EaseInOut, 2.0f});
    engine::visual::CameraBrain* brain = main.brain;
    candySoilder& guard = *c.guard;
    guard.cameraDriver = brain;
    // The room as the box slides in; the sheet from above while carving; both actors at the end.
    Shot(c, "camStart", {0, 7.5f, -9.0f}, {36, 0, 0}, 50, true);
    // The sheet's centre is at y = 1.35. The camera sits 6.4 above and 1.1 towards the player, an
    // angle of about 80 degrees, so the pitch below aims it at that centre.
    const engine::Vector3 sheet = BOX_REST + engine::Vector3{0, SHEET_HEIGHT, 0};
    guard.playCam = Shot(c, "playCam", sheet + engine::Vector3{0, 6.4f, -1.1f}, {80, 0, 0}, 50, false);
    guard.finalCam = Shot(c, "finalCam", {4.5f, 3.5f, -5.5f}, {20, -38, 0}, 50, false);
}

} // namespace tenfold::candy
