/*
 * Builds view, projection and model matrices with glm and maps world points to screen pixels.
 * Cameras here look along +z while glm's default projections look along -z, so ViewMatrix mirrors
 * z. ProjectToScreen expects projection times view, in that order.
 */
#include "engine/render/camera_matrices.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::render {

namespace {
glm::mat4 Rotation(Quaternion q) {
    return glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
}
} // namespace

glm::mat4 ViewMatrix(const CameraView& camera) {
    glm::mat4 world =
        glm::translate(glm::mat4(1.0f), {camera.position.x, camera.position.y, camera.position.z}) *
        Rotation(camera.rotation.Normalized());
    // For an unrotated camera at the origin, a point at (0, 0, 5) ends up at z -5, in front of it.
    glm::mat4 flipZ = glm::scale(glm::mat4(1.0f), {1.0f, 1.0f, -1.0f});
    return flipZ * glm::inverse(world);
}

glm::mat4 ProjectionMatrix(const CameraView& camera, float aspect) {
    if (aspect <= 0) aspect = 1.0f;
    float nearClip = camera.nearClip > 0 ? camera.nearClip : 0.01f;
    float farClip = camera.farClip > nearClip ? camera.farClip : nearClip + 1.0f;
    if (camera.orthographic) {
        float h = camera.orthographicSize, w = h * aspect;
        return glm::ortho(-w, w, -h, h, nearClip, farClip);
    }
    float fov = mathf::Clamp(camera.fieldOfView, 1.0f, 179.0f);
    return glm::perspective(glm::radians(fov), aspect, nearClip, farClip);
}

glm::mat4 ModelMatrix(Vector3 position, Quaternion rotation, Vector3 scale) {
    return glm::translate(glm::mat4(1.0f), {position.x, position.y, position.z}) * Rotation(rotation) *
           glm::scale(glm::mat4(1.0f), {scale.x, scale.y, scale.z});
}

Vector3 ProjectToScreen(const glm::mat4& viewProjection, Vector3 world, float width, float height) {
    glm::vec4 clip = viewProjection * glm::vec4(world.x, world.y, world.z, 1.0f);
    // On or behind the eye plane of a perspective camera the division would blow up or mirror the
    // point; depth -1 marks that case.
    if (clip.w <= 1e-6f) return {0, 0, -1};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // y is flipped to a top-left origin: the centre of 720 by 1280 gives (360, 640), and ndc y 1
    // gives 0.
    return {(ndc.x * 0.5f + 0.5f) * width, (0.5f - ndc.y * 0.5f) * height, ndc.z * 0.5f + 0.5f};
}

} // namespace engine::render
