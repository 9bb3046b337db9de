/*
 * Builds the duel's view: a main camera, and a separate rig object that carries the virtual
 * camera, the animator and CameraFollow. The follow is left in c.built.camera, which BuildClosing
 * copies into the manager, so this step has to run before that one.
 */
#include "engine/anim/animator.h"
#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "fighters/camera_follow.h"
#include "minigames/paper_flipping/paper_animators.h"
#include "minigames/paper_flipping/paper_build.h"
#include "shell/main_camera.h"

namespace tenfold::paper {

// Shared by the main camera and the rig, so both are built with the same view angle.
static constexpr float FIELD_OF_VIEW = 50;

void BuildCamera(BuildContext& c) {
    // The rig's moves are the blends: the brain follows it without one of its own.
    BuildMainCamera(c.world, engine::Color::Hex(0x9BD4F5), FIELD_OF_VIEW,
                    {engine::visual::BlendStyle::Cut, 0.0f});

    engine::GameObject* rig = c.world.CreateObject("CameraFollow");
    rig->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = FIELD_OF_VIEW;
    rig->AddComponent<engine::anim::Animator>()->SetController(PaperCameraController());
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->level = Stages::paper;
    follow->preferredRotation = AIM_ANGLES;
    c.built.camera = follow;
}

} // namespace tenfold::paper
