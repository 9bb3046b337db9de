#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "fighters/camera_follow.h"
#include "minigames/paper_flipping/paper_animators.h"
#include "minigames/paper_flipping/paper_build.h"

namespace tenfold::paper {

static constexpr float FIELD_OF_VIEW = 50;

void BuildCamera(BuildContext& c) {
    engine::GameObject* eye = c.world.CreateObject("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<engine::visual::Camera>();
    camera->fieldOfView = FIELD_OF_VIEW;
    camera->backgroundColor = engine::Color::Hex(0x9BD4F5);
    // The rig's moves are the blends: the brain follows it without one of its own.
    eye->AddComponent<engine::visual::CameraBrain>()->defaultBlend = {engine::visual::BlendStyle::Cut, 0.0f};
    eye->AddComponent<engine::audio::AudioListener>();

    engine::GameObject* rig = c.world.CreateObject("CameraFollow");
    rig->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = FIELD_OF_VIEW;
    rig->AddComponent<engine::anim::Animator>()->SetController(PaperCameraController());
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->level = Stages::paper;
    follow->preferredRotation = AIM_ANGLES;
    c.built.camera = follow;
}

} // namespace tenfold::paper
