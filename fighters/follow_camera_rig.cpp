/*
 * Builds the follow camera in two parts: a controller that plays the opening shot, and the scene
 * objects that use it. The opening clip moves the rig itself, and its closing event hands over to
 * the preferred angle and offset stored on CameraFollow. The caller compiles the controller first
 * and passes it in through the rig description.
 */
#include "fighters/follow_camera_rig.h"

#include "engine/anim/animator.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "shell/main_camera.h"

namespace tenfold {

using engine::anim::AnimationClip;
using engine::anim::CurveProperty;

std::shared_ptr<const engine::anim::CompiledController>
CompileFollowCameraController(const FollowCameraShot& shot) {
    engine::anim::AnimatorController c;
    // The empty path addresses the rig object itself, and the single keys hold it still over the
    // arena.
    c.AddState("Idle", AnimationClip::Looping(1.0f, "Idle")
                           .Curve("", CurveProperty::LocalPosition, {{0, shot.overview}})
                           .Curve("", CurveProperty::LocalEulerAngles, {{0, shot.overviewAngles}}));
    // The move ends at shot.behind and shot.pitch, while following uses the rig's own behind and
    // pitch. Keep the pairs equal, or the view shifts at the handover.
    c.AddState("General",
               AnimationClip::Once(2.0f, "General")
                   .Curve("", CurveProperty::LocalPosition, {{0, shot.overview}, {2.0f, shot.behind}})
                   .Curve("", CurveProperty::LocalEulerAngles,
                          {{0, shot.overviewAngles}, {2.0f, {shot.pitch, 0, 0}}})
                   .Event(2.0f, "SetToPrefferedAngle"));
    // No curves, so this state leaves the rig's position and rotation to whatever follows the
    // target.
    c.AddState("Follow", AnimationClip::Looping(1.0f, "Follow"));
    c.AddTransition("General", "Follow").ExitTime(1.0f);
    return c.Compile();
}

CameraFollow* BuildFollowCameraRig(engine::World& world, const FollowCameraRig& rig) {
    static constexpr float FIELD_OF_VIEW = 55;
    // The main camera and the virtual camera share one field of view, so handing over between them
    // does not zoom.
    BuildMainCamera(world, rig.background, FIELD_OF_VIEW, {engine::visual::BlendStyle::EaseInOut, 1.0f});

    engine::GameObject* go = world.CreateObject("CameraFollow");
    go->AddComponent<engine::visual::VirtualCamera>()->fieldOfView = FIELD_OF_VIEW;
    go->AddComponent<engine::anim::Animator>()->SetController(rig.controller);
    auto* follow = go->AddComponent<CameraFollow>();
    follow->level = rig.level;
    follow->preferredRotation = {rig.pitch, 0, 0};
    follow->preferredViewingAngle = rig.behind;
    follow->target = rig.target;
    return follow;
}

} // namespace tenfold
