/*
 * Drives the object it sits on, and its Camera if there is one, from the live virtual camera.
 * Drive asks the CameraSystem for that camera, sets up a cut or a blend when it has changed, then
 * applies its pose or a mix. The blend's source and elapsed time are kept between calls, so Drive
 * has to be called repeatedly for a blend to advance.
 */
#include "engine/visual/camera_brain.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_system.h"

namespace engine::visual {

namespace {

// Maps progress 0..1 onto 0..1. At t = 0.25, EaseInOut gives 0.156, EaseIn 0.0625 and EaseOut
// 0.4375.
float Shape(BlendStyle style, float t) {
    switch (style) {
    case BlendStyle::Cut:
        return 1.0f;
    case BlendStyle::Linear:
        return t;
    case BlendStyle::EaseInOut:
        return t * t * (3.0f - 2.0f * t);
    case BlendStyle::EaseIn:
        return t * t;
    case BlendStyle::EaseOut:
        return 1.0f - (1.0f - t) * (1.0f - t);
    }
    return t;
}

CameraPose Mix(const CameraPose& a, const CameraPose& b, float t) {
    return {Vector3::Lerp(a.position, b.position, t), Quaternion::Slerp(a.rotation, b.rotation, t),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * t};
}

} // namespace

void CameraBrain::OnEnable() {
    world().System<CameraSystem>().Add(this);
    // Back on after a pause in driving: treat the live camera as new, blended from here.
    live_.Reset();
    from_.Reset();
    // drivenBefore_ is left alone, so re-enabling can blend; only the very first drive is forced
    // to cut.
    blending_ = false;
}

void CameraBrain::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

CameraPose CameraBrain::CurrentPose() const {
    const Camera* camera = GetComponent<Camera>();
    return {transform().position(), transform().rotation(), camera ? camera->fieldOfView : 60.0f};
}

void CameraBrain::Apply(const CameraPose& pose) {
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    if (Camera* camera = GetComponent<Camera>()) camera->fieldOfView = pose.fieldOfView;
}

void CameraBrain::Drive(Micros deltaUs) {
    VirtualCamera* target = world().System<CameraSystem>().LiveVirtualCamera();
    if (!target) return; // nothing to follow: the camera stays where it is
    if (target != live_.Get()) {
        // A blend needs an earlier drive and a finite, positive duration; otherwise the switch is
        // immediate.
        const bool cut = !drivenBefore_ || defaultBlend.style == BlendStyle::Cut ||
                         !std::isfinite(defaultBlend.seconds) || defaultBlend.seconds <= 0.0f;
        // Mid-blend, or with no previous camera, the blend leaves from where the camera is now.
        from_ = blending_ ? Weak<VirtualCamera>() : live_;
        fromPose_ = CurrentPose();
        blending_ = !cut;
        blendUs_ = cut ? 0 : ToMicros(defaultBlend.seconds);
        blendElapsedUs_ = 0;
        live_.Reset(target);
        drivenBefore_ = true;
    }
    if (!blending_) {
        Apply(target->Pose());
        return;
    }
    // The call that starts a blend also counts its own delta, so the first mixed pose is already a
    // step along.
    blendElapsedUs_ += deltaUs;
    const float t =
        std::clamp(static_cast<float>(static_cast<double>(blendElapsedUs_) / blendUs_), 0.0f, 1.0f);
    // While the outgoing camera exists its pose is read afresh, so the blend follows its movement.
    // If it is destroyed midway, or from_ was left empty, the pose saved at the switch stands in.
    const CameraPose from = from_ ? from_->Pose() : fromPose_;
    Apply(Mix(from, target->Pose(), Shape(defaultBlend.style, t)));
    // This call has applied the full mix; later ones take the direct path above.
    if (t >= 1.0f) blending_ = false;
}

} // namespace engine::visual
