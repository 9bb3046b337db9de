#pragma once
// The camera model: where it looks from its transform, how it projects. Screen points are
// pixels from the bottom-left corner of its viewport, x to the right and y up; the viewport
// is the world's Screen, set by whoever owns it (the window, the headless runner, a test).
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace engine::visual {

struct Ray {
    Vector3 origin;
    Vector3 direction; // unit length
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera final : public Component {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view's height in world units
    Color backgroundColor = Color::Black();

    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    // From the near plane through the pixel, into the scene.
    Ray ScreenPointToRay(Vector2 pixel) const;
    // x, y in pixels; z the distance in front of the camera (negative behind it).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The point `screen.z` in front of the camera under pixel (x, y).
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The enabled camera tagged "MainCamera", else the first enabled camera, else none.
    static Camera* Main(World& world);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The direction through the pixel in the camera's own space, with z = 1.
    Vector3 ViewDirection(Vector2 pixel) const;
    // The pixel as -1..1 across the viewport each way.
    Vector2 Normalized(Vector2 pixel) const;
};

} // namespace engine::visual
