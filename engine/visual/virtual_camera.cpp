/*
 * Works out where a virtual camera wants the main camera to be, and keeps the camera registered
 * with the world's CameraSystem while enabled. Add returns the activation number, and IsLive asks
 * the same system which camera it has chosen.
 */
#include "engine/visual/virtual_camera.h"

#include "engine/scene/world.h"
#include "engine/visual/camera_system.h"

namespace engine::visual {

CameraPose VirtualCamera::Pose() const {
    CameraPose pose{transform().position(), transform().rotation(), fieldOfView};
    if (const GameObject* target = follow.Get()) {
        const Transform& t = target->transform();
        Vector3 offset = followOffset;
        if (followSpace == FollowSpace::Target) offset = t.rotation() * offset;
        if (followSpace == FollowSpace::TargetYaw)
            offset = Quaternion::Euler(0, t.eulerAngles().y, 0) * offset;
        pose.position = t.position() + offset;
    }
    if (const GameObject* target = lookAt.Get()) {
        // Measured from the position the follow step has just set. Within about 0.00001 units
        // there is no usable direction, so the transform's own rotation stays.
        const Vector3 towards = target->transform().position() - pose.position;
        if (towards.SqrMagnitude() > 1e-10f) pose.rotation = Quaternion::LookRotation(towards);
    }
    return pose;
}

bool VirtualCamera::IsLive() const {
    auto* system = world().FindSystem<CameraSystem>();
    return system && system->LiveVirtualCamera() == this;
}

void VirtualCamera::OnEnable() {
    activation_ = world().System<CameraSystem>().Add(this);
}
void VirtualCamera::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

} // namespace engine::visual
