#pragma once
// View and projection matrices from a camera pose. The world is left-handed (x right,
// y up, z forward); GL's eye space looks down -z, so the view matrix flips z.
#include <glm/mat4x4.hpp>

#include "engine/core/math.h"

namespace engine::render {

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f; // half the view height, in metres
};

glm::mat4 ViewMatrix(const CameraView& camera);
glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect);

// Model matrix of a pose: translate, rotate, scale.
glm::mat4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale);

// A world point to content pixels (origin top left, y down) of a `width` x `height`
// view; z is the depth in 0..1, negative behind the camera.
Vector3 ProjectToScreen(const glm::mat4& viewProjection, Vector3 world, float width, float height);

} // namespace engine::render
