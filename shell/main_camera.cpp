/*
 * Puts the camera, its brain and the audio listener on one new object. The returned struct holds
 * plain pointers to the first two and owns neither, so it must not be used after that object is
 * destroyed.
 */
#include "shell/main_camera.h"

#include "engine/audio/audio_source.h"

namespace tenfold {

MainCamera BuildMainCamera(engine::World& world, engine::Color background, float fieldOfView,
                           engine::visual::CameraBlend blend, engine::GameObject* parent) {
    engine::GameObject* eye = world.CreateObject("Main Camera", parent);
    eye->SetTag("MainCamera");
    MainCamera main;
    main.camera = eye->AddComponent<engine::visual::Camera>();
    main.camera->fieldOfView = fieldOfView;
    main.camera->backgroundColor = background;
    main.brain = eye->AddComponent<engine::visual::CameraBrain>();
    main.brain->defaultBlend = blend;
    eye->AddComponent<engine::audio::AudioListener>();
    return main;
}

} // namespace tenfold
