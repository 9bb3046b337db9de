#pragma once
// A level scene's main camera: the camera tagged "MainCamera", the brain that blends it
// between the scene's virtual cameras, and the listener that hears the scene.
#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"

namespace tenfold {

struct MainCamera {
    engine::visual::Camera* camera = nullptr;
    engine::visual::CameraBrain* brain = nullptr;
    engine::GameObject& object() const { return camera->gameObject(); }
};

// Under `parent` when one is given, else a root object of the scene being built.
MainCamera BuildMainCamera(engine::World& world, engine::Color background, float fieldOfView,
                           engine::visual::CameraBlend blend, engine::GameObject* parent = nullptr);

} // namespace tenfold
