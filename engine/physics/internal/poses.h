#pragma once
// Transform poses as the physics layer reads them, and where a collider's shape sits.
#include "engine/physics/internal/convert.h"
#include "engine/physics/shape_desc.h"
#include "engine/scene/transform.h"

namespace engine::physics::detail {

// World pose and scale; objects at the root (most bodies) read their fields directly.
inline Vector3 PositionOf(const Transform& t) {
    return t.parent() ? t.position() : t.localPosition();
}
inline Quaternion RotationOf(const Transform& t) {
    return t.parent() ? t.rotation() : t.localRotation();
}
inline Vector3 ScaleOf(const Transform& t) {
    return t.parent() ? t.lossyScale() : t.localScale();
}

// Where a collider's own Bullet object sits for its transform's pose.
inline btTransform ObjectPose(const ShapeDesc& desc, Vector3 position, Quaternion rotation) {
    if (desc.upright) return ToBt(position + desc.center, Quaternion::Identity());
    return ToBt(position + rotation * desc.center, rotation);
}

} // namespace engine::physics::detail
