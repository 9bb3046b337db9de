/*
 * Converts between screen pixels and world space for perspective and orthographic cameras.
 * Normalized and ViewDirection turn a pixel into camera space for ScreenPointToRay and
 * ScreenToWorldPoint, and WorldToScreenPoint goes the other way. The viewport and transform are
 * read at each call, so there is no stored matrix to refresh.
 */
#include "engine/visual/camera.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "engine/visual/camera_system.h"

namespace engine::visual {

int Camera::pixelWidth() const {
    return world().System<Screen>().width();
}

int Camera::pixelHeight() const {
    return world().System<Screen>().height();
}

float Camera::aspect() const {
    return world().System<Screen>().aspect();
}

// On a 1080×1920 screen, pixel (810, 960) gives (0.5, 0).
Vector2 Camera::Normalized(Vector2 pixel) const {
    const Vector2 size = world().System<Screen>().size();
    return {2.0f * pixel.x / size.x - 1.0f, 2.0f * pixel.y / size.y - 1.0f};
}

// Left unnormalised on purpose: multiplied by a depth d it reaches exactly z = d, which both
// callers rely on. At a field of view of 90 the half height is tan 45° = 1.
Vector3 Camera::ViewDirection(Vector2 pixel) const {
    const Vector2 n = Normalized(pixel);
    const float halfHeight = std::tan(fieldOfView * 0.5f * DEG2RAD);
    return {n.x * halfHeight * aspect(), n.y * halfHeight, 1.0f};
}

Ray Camera::ScreenPointToRay(Vector2 pixel) const {
    const Quaternion rotation = transform().rotation();
    if (orthographic) {
        const Vector2 n = Normalized(pixel);
        // Here the pixel shifts the ray's origin, and the direction is the same for all pixels.
        Vector3 offset{n.x * orthographicSize * aspect(), n.y * orthographicSize, nearClipPlane};
        return {transform().position() + rotation * offset, rotation * Vector3::Forward()};
    }
    const Vector3 local = ViewDirection(pixel);
    return {transform().position() + rotation * (local * nearClipPlane), (rotation * local).Normalized()};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 local = transform().rotation().Inverse() * (world - transform().position());
    // The absolute depth keeps the half height positive for points behind the camera; the sign
    // survives in the returned z.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * DEG2RAD) * std::fabs(local.z);
    const Vector2 size{static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())};
    // A perspective point level with the camera has no projection, so the screen's centre is
    // returned instead of dividing by zero.
    if (halfHeight <= 0.0f) return {size.x * 0.5f, size.y * 0.5f, local.z};
    const float nx = local.x / (halfHeight * aspect());
    const float ny = local.y / halfHeight;
    return {(nx + 1.0f) * 0.5f * size.x, (ny + 1.0f) * 0.5f * size.y, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Quaternion rotation = transform().rotation();
    if (orthographic) {
        const Ray ray = ScreenPointToRay({screen.x, screen.y});
        // The ray already starts on the near plane: with it at 0.3, a depth of 10 needs 9.7 more.
        return ray.origin + ray.direction * (screen.z - nearClipPlane);
    }
    return transform().position() + rotation * (ViewDirection({screen.x, screen.y}) * screen.z);
}

Camera* Camera::Main(World& world) {
    auto* system = world.FindSystem<CameraSystem>();
    // A world without a camera system gives null, as one without a camera does.
    return system ? system->MainCamera() : nullptr;
}

void Camera::OnEnable() {
    world().System<CameraSystem>().Add(this);
}
void Camera::OnDisable() {
    world().System<CameraSystem>().Remove(this);
}

} // namespace engine::visual
