/*
 * Turns an object towards the main camera, either by copying its rotation or by looking at its
 * position, and stays registered with the CameraSystem while enabled.
 */
#include "engine/visual/billboard.h"

#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_system.h"

namespace engine::visual {

void Billboard::Face() {
    const Camera* camera = Camera::Main(world());
    // Without a main camera the object keeps its last rotation.
    if (!camera) return;
    if (mode == BillboardMode::AlignWithCamera)
        transform().SetRotation(camera->transform().rotation());
    else
        transform().LookAt(camera->transform().position());
}

void Billboard::OnEnable() {
    world().System<CameraSystem>().Add(this);
}
void Billboard::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

} // namespace engine::visual
