/*
 * Checks the geometry of the camera: rays through screen points, conversion between screen and
 * world, the choice of the main camera, and billboards that turn towards it. The fixture places
 * one tagged camera on a 1080 by 1920 screen, tilted and turned. Screen points are pixels counted
 * from the bottom left corner, with depth along the camera's forward as z.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "engine/scene/screen.h"
#include "engine/scene/test_world.h"
#include "engine/visual/billboard.h"
#include "engine/visual/camera.h"
#include "tests/engine/core/expect_near.h"

using namespace engine;
using namespace engine::visual;

namespace {

using engine::testing::ExpectNear;

struct Cameras : ::testing::Test {
    TestWorld world;
    GameObject* go = world.CreateObject("Main Camera");
    Camera* camera = go->AddComponent<Camera>();
    void SetUp() override {
        go->SetTag("MainCamera");
        world.System<Screen>().SetSize(1080, 1920);
        go->transform().SetPosition({1, 10, -5});
        // Pitch and yaw are both non-zero, so the camera's axes differ from the world's and a
        // mix-up of the two shows in the results.
        go->transform().SetEulerAngles({30, 45, 0});
    }
};

} // namespace

TEST_F(Cameras, ARayThroughTheScreenCentrePointsAlongTheForward) {
    Ray ray = camera->ScreenPointToRay({540, 960});
    ExpectNear(ray.direction, go->transform().forward());
    // The ray starts on the near clip plane and not at the camera's own position.
    ExpectNear(ray.origin, go->transform().position() + go->transform().forward() * camera->nearClipPlane);
}

TEST_F(Cameras, RaysThroughTheEdgesOpenByHalfTheFieldOfView) {
    const Vector3 forward = go->transform().forward();
    const Vector3 up = go->transform().up();
    const Vector3 right = go->transform().right();
    Ray top = camera->ScreenPointToRay({540, 1920});
    // The field of view is vertical, 60 degrees in all, so the top edge lies 30 degrees from the
    // forward at any screen width.
    EXPECT_NEAR(Vector3::Angle(top.direction, forward), 30.0f, 1e-3f);
    EXPECT_GT(Vector3::Dot(top.direction, up), 0.0f); // y grows upwards from the bottom edge
    Ray left = camera->ScreenPointToRay({0, 960});
    EXPECT_LT(Vector3::Dot(left.direction, right), 0.0f);
}

TEST_F(Cameras, WorldToScreenPointInvertsScreenToWorldPoint) {
    // The samples take in the centre, the bottom left corner and two other pixels, at depths from
    // 0.5 to 50.
    for (Vector3 screen :
         {Vector3{540, 960, 10}, Vector3{0, 0, 3}, Vector3{1000, 1800, 50}, Vector3{200, 1500, 0.5f}}) {
        Vector3 point = camera->ScreenToWorldPoint(screen);
        ExpectNear(camera->WorldToScreenPoint(point), screen, 2e-3f);
        // The point lies on the ray through the same pixel.
        Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(Vector3::Angle(point - ray.origin, ray.direction), 0.0f, 0.05f);
    }
    // A point behind the camera is recognised by its negative depth.
    EXPECT_LT(camera->WorldToScreenPoint(go->transform().position() - go->transform().forward()).z, 0.0f);
}

TEST_F(Cameras, AnOrthographicCameraCastsParallelRays) {
    camera->orthographic = true;
    Ray a = camera->ScreenPointToRay({0, 0});
    Ray b = camera->ScreenPointToRay({1080, 1920});
    ExpectNear(a.direction, go->transform().forward());
    ExpectNear(b.direction, go->transform().forward());
    // The view reaches 5 units up and down and 5 * aspect to each side. Rays from opposite corners
    // therefore start a full diagonal apart, about 11.47 units at an aspect of 0.5625.
    EXPECT_NEAR(Vector3::Distance(a.origin, b.origin), 2.0f * std::hypot(5.0f * camera->aspect(), 5.0f),
                1e-3f);
    ExpectNear(camera->WorldToScreenPoint(camera->ScreenToWorldPoint({300, 700, 4})), {300, 700, 4}, 2e-3f);
}

TEST_F(Cameras, TheMainCameraIsTheEnabledOneTaggedSo) {
    GameObject* other = world.CreateObject("UI Camera");
    Camera* ui = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(world), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), ui); // untagged, but the only one left
    // Disabled cameras are passed over, so with both switched off there is no main camera.
    ui->SetEnabled(false);
    EXPECT_EQ(Camera::Main(world), nullptr);
}

TEST_F(Cameras, ABadScreenSizeIsRefused) {
    // The recent log is emptied first, so the message found below must come from this call.
    Log::ClearRecent();
    world.System<Screen>().SetSize(0, 100);
    // The refused call leaves the width that SetUp chose.
    EXPECT_EQ(camera->pixelWidth(), 1080);
    EXPECT_TRUE(Log::RecentContains("screen size must be at least 1x1 pixels"));
}

// Phones of three shapes: the ray through each edge of the screen opens by half the view.
TEST_F(Cameras, ScreenRaysFollowTheOneScreenSizeWhoeverSetIt) {
    const struct { int width, height; } screens[] = {{1080, 1920}, {1080, 2340}, {1440, 1920}};
    auto& input = world.System<input::InputSystem>();
    for (const auto& s : screens) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        // The size goes in through the input system here, while SetUp uses Screen; the camera must
        // follow either one.
        input.SetScreenSize({static_cast<float>(s.width), static_cast<float>(s.height)});
        EXPECT_EQ(camera->pixelWidth(), s.width);
        EXPECT_EQ(camera->pixelHeight(), s.height);
        const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
        const Vector3 forward = go->transform().forward();
        const Vector3 up = go->transform().up();
        const Vector3 right = go->transform().right();
        const Ray top = camera->ScreenPointToRay({w / 2, h});
        EXPECT_NEAR(Vector3::Angle(top.direction, forward), 30.0f, 1e-3f);
        EXPECT_GT(Vector3::Dot(top.direction, up), 0.0f);
        // The half width on the view plane is the half height, tan(30 degrees), times the aspect.
        // For 1080 by 1920 that is 0.577 * 0.5625 = 0.325, an angle of about 18 degrees.
        const float halfWide = std::atan(std::tan(30.0f * DEG2RAD) * w / h) / DEG2RAD;
        const Ray side = camera->ScreenPointToRay({w, h / 2});
        EXPECT_NEAR(Vector3::Angle(side.direction, forward), halfWide, 1e-3f);
        EXPECT_GT(Vector3::Dot(side.direction, right), 0.0f);
        // What the screen shows at its top centre projects back there.
        const Vector3 shown = top.GetPoint(10);
        // The ray starts at near-plane depth and leans 30 degrees off the forward, so 10 units
        // along it add only 10 * cos(30 degrees), about 8.66, of depth.
        ExpectNear(camera->WorldToScreenPoint(shown),
                   {w / 2, h, camera->nearClipPlane + 10 * std::cos(30.0f * DEG2RAD)}, 2e-2f);
    }
}

TEST_F(Cameras, BillboardsFaceTheCameraAfterItMoved) {
    GameObject* arrow = world.CreateObject("arrowOnHead");
    arrow->transform().SetPosition({0, 2, 20});
    Billboard* b = arrow->AddComponent<Billboard>();
    // The billboard takes its rotation during a frame, so one has to run before each check.
    world.Frame();
    ExpectNear(arrow->transform().forward(), go->transform().forward());
    b->mode = BillboardMode::LookAtCamera;
    go->transform().SetPosition({0, 2, 0});
    world.Frame();
    // The camera now stands at the arrow's height, 20 units towards -z, so facing it means looking
    // straight back.
    ExpectNear(arrow->transform().forward(), Vector3::Back());
}
