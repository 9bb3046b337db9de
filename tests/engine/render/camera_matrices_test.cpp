/*
 * Checks the view, projection and model matrices by seeing where known world points land on a 1080
 * by 1920 screen. An unrotated camera looks along +z, the screen centre is (540, 960), and visible
 * depths lie between 0 and 1.
 */
#include "engine/render/camera_matrices.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

// The product applies right to left: the view matrix first brings the point into camera space,
// then the projection is applied with the aspect ratio w / h.
Vector3 Project(const CameraView& camera, Vector3 world, float w = 1080, float h = 1920) {
    return ProjectToScreen(ProjectionMatrix(camera, w / h) * ViewMatrix(camera), world, w, h);
}

TEST(CameraMatrices, APointStraightAheadLandsInTheScreenCentre) {
    CameraView camera;
    camera.position = {1, 2, 3};
    Vector3 p = Project(camera, {1, 2, 13});
    EXPECT_NEAR(p.x, 540, 1e-2);
    EXPECT_NEAR(p.y, 960, 1e-2);
    EXPECT_GT(p.z, 0);
    EXPECT_LT(p.z, 1);
}

TEST(CameraMatrices, RightIsRightAndUpIsUpOnTheScreen) {
    CameraView camera;
    Vector3 right = Project(camera, {1, 0, 5});
    Vector3 up = Project(camera, {0, 1, 5});
    EXPECT_GT(right.x, 540);
    EXPECT_NEAR(right.y, 960, 1e-2);
    EXPECT_LT(up.y, 960); // screen rows grow downwards
    EXPECT_NEAR(up.x, 540, 1e-2);
}

TEST(CameraMatrices, TheVerticalFieldOfViewSpansTheScreenHeight) {
    CameraView camera;
    camera.fieldOfView = 90; // the top edge is 45 degrees up
    // Five up at five away is 45 degrees, half of the 90-degree field, so the point lands on row
    // 0.
    Vector3 top = Project(camera, {0, 5, 5});
    EXPECT_NEAR(top.y, 0, 0.5);
}

TEST(CameraMatrices, ATurnedCameraLooksAlongItsForward) {
    CameraView camera;
    camera.position = {0, 10, 0};
    camera.rotation = Quaternion::Euler(90, 0, 0); // looking straight down
    Vector3 below = Project(camera, {0, 0, 0});
    EXPECT_NEAR(below.x, 540, 1e-2);
    EXPECT_NEAR(below.y, 960, 1e-2);
    camera.rotation = Quaternion::Euler(0, 90, 0); // looking along +x
    Vector3 east = Project(camera, {7, 10, 0});
    EXPECT_NEAR(east.x, 540, 1e-2);
}

TEST(CameraMatrices, PointsBehindTheCameraOrBeyondItsRangeFallOutsideTheDepthRange) {
    CameraView camera;
    camera.farClip = 50;
    // A point straight behind the camera can still project to the screen centre, so depth is what
    // tells it apart.
    EXPECT_LT(Project(camera, {0, 0, -5}).z, 0);
    EXPECT_GT(Project(camera, {0, 0, 80}).z, 1);
}

TEST(CameraMatrices, AnOrthographicCameraKeepsSizesWithDistance) {
    CameraView camera;
    camera.orthographic = true;
    camera.orthographicSize = 5;
    // The orthographic size is half the visible height, so y = 5 is the top edge at both
    // distances; with perspective the farther point would move towards the centre.
    Vector3 nearTop = Project(camera, {0, 5, 2});
    Vector3 farTop = Project(camera, {0, 5, 40});
    EXPECT_NEAR(nearTop.y, 0, 1e-2);
    EXPECT_NEAR(farTop.y, 0, 1e-2);
}

TEST(CameraMatrices, TheModelMatrixScalesThenTurnsThenMoves) {
    glm::mat4 m = ModelMatrix({10, 0, 0}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Then moved by 10, giving x = 12. Moving before turning would give x = 2 instead.
    glm::vec4 p = m * glm::vec4(0, 0, 1, 1); // local forward, scaled to 2, turned to +x
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
}

} // namespace
} // namespace engine::render
