#include "engine/visual/camera.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/visual/camera_system.h"

namespace engine::visual {

void Camera::SetPixelSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Warning("camera viewport must be at least 1x1 pixels; kept " + std::to_string(width_) + "x" +
                     std::to_string(height_));
        return;
    }
    width_ = width;
    height_ = height;
}

Vector3 Camera::ViewDirection(Vector2 pixel) const {
    const float nx = 2.0f * pixel.x / static_cast<float>(width_) - 1.0f;
    const float ny = 2.0f * pixel.y / static_cast<float>(height_) - 1.0f;
    const float halfHeight = std::tan(fieldOfView * 0.5f * DEG2RAD);
    return {nx * halfHeight * aspect(), ny * halfHeight, 1.0f};
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Quaternion rotation = transform().rotation();
    if (orthographic) {
        const float nx = 2.0f * pixel.x / static_cast<float>(width_) - 1.0f;
        const float ny = 2.0f * pixel.y / static_cast<float>(height_) - 1.0f;
        Vector3 offset{nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane};
        return {transform().position() + rotation * offset, rotation * Vector3::Forward()};
    }
    const Vector3 local = ViewDirection(pixel);
    return {transform().position() + rotation * (local * nearClipPlane), (rotation * local).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * DEG2RAD) * std::fabs(local.z);
    if (halfHeight <= 0.0f) return {width_ * 0.5f, height_ * 0.5f, local.z};
    const float nx = local.x / (halfHeight * aspect());
    const float ny = local.y / halfHeight;
    return {(nx + 1.0f) * 0.5f * static_cast<float>(width_), (ny + 1.0f) * 0.5f * static_cast<float>(height_),
            local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Quaternion rotation = transform().rotation();
    if (orthographic) {
        const Ray ray = ScreenPointToRay({screen.x, screen.y});
        return ray.origin + ray.direction * (screen.z - nearClipPlane);
    }
    return transform().position() + rotation * (ViewDirection({screen.x, screen.y}) * screen.z);
}

Camera* Camera::Main(World& world) {
    auto* system = world.FindSystem<CameraSystem>();
    return system ? system->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    world().System<CameraSystem>().Add(this);
}
void Camera::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

} // namespace engine::visual
