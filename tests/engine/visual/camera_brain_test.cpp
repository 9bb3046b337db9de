/*
 * Checks how a CameraBrain picks one virtual camera and moves the main camera to it. Tests create
 * or switch virtual cameras, advance the world, and read the main camera's transform. They cover
 * the choice of the live camera, cuts and blends, a disabled brain, following a target, and a
 * camera carried by an animated rig. Blend tests run a frame after the first camera, because a
 * blend needs an earlier camera to start from.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/scene/test_world.h"
#include "engine/visual/camera.h"
#include "engine/visual/camera_brain.h"
#include "engine/visual/virtual_camera.h"
#include "tests/engine/core/expect_near.h"

using namespace engine;
using namespace engine::visual;

namespace {

// Taking Vector3 by value lets the tests pass plain brace lists as the expected point.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    engine::testing::ExpectNear(a, b, eps);
}

struct Brains : ::testing::Test {
    TestWorld world;
    GameObject* main = world.CreateObject("Main Camera");
    Camera* camera = main->AddComponent<Camera>();
    CameraBrain* brain = main->AddComponent<CameraBrain>();

    // The object is placed before the camera component is added, and an inactive camera is
    // switched off only after that.
    VirtualCamera* MakeCamera(const char* name, Vector3 at, bool active = true) {
        GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(at);
        auto* v = go->AddComponent<VirtualCamera>();
        go->SetActive(active);
        return v;
    }
    Vector3 position() const { return main->transform().position(); }
};

} // namespace

TEST_F(Brains, TheMostRecentlyActivatedCameraIsLiveUnlessAnotherHasHigherPriority) {
    VirtualCamera* wait = MakeCamera("camWait", {0, 5, -10});
    VirtualCamera* play = MakeCamera("camPlay", {0, 8, -4}, false);
    EXPECT_TRUE(wait->IsLive());
    play->gameObject().SetActive(true);
    EXPECT_TRUE(play->IsLive());
    // Switching off and on again makes this camera the most recently activated one, so it takes
    // over from camPlay.
    wait->gameObject().SetActive(false);
    wait->gameObject().SetActive(true);
    EXPECT_TRUE(wait->IsLive());
    // Priority is weighed before recency: camPlay was activated earlier than camWait but wins with
    // 20.
    play->priority = 20;
    EXPECT_TRUE(play->IsLive());
}

TEST_F(Brains, TheFirstCameraIsACutAndASwitchBlendsOverTheBlendTime) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    MakeCamera("camWait", {0, 0, 0});
    // This frame makes camWait live with a cut. Without it camPlay would itself be the first
    // camera and there would be nothing to blend from.
    world.Frame();
    ExpectNear(position(), {0, 0, 0});
    VirtualCamera* play = MakeCamera("camPlay", {10, 0, 0});
    world.Step(0.5);
    EXPECT_TRUE(brain->isBlending());
    EXPECT_EQ(brain->activeVirtualCamera(), play);
    ExpectNear(position(), {5, 0, 0});
    // The blend is now at 0.99 of its one second, so the camera must still be short of x = 10.
    world.Step(0.49);
    EXPECT_LT(position().x, 10.0f);
    world.Step(0.01);
    ExpectNear(position(), {10, 0, 0});
    EXPECT_FALSE(brain->isBlending());
}

TEST_F(Brains, AnEaseInOutBlendStartsAndEndsSlowly) {
    // Only the time is set; the ease-in-out style is the default.
    brain->defaultBlend.seconds = 1.0f;
    MakeCamera("a", {0, 0, 0});
    world.Frame();
    MakeCamera("b", {10, 0, 0});
    world.Step(0.25);
    // At t = 0.25 the curve gives 0.1875 - 0.03125 = 0.15625 of the way, where a linear blend
    // would be at 0.25.
    EXPECT_NEAR(position().x, 10.0f * 0.15625f, 1e-3f); // 3t^2 - 2t^3 at a quarter
    world.Step(0.25);
    EXPECT_NEAR(position().x, 5.0f, 1e-3f);
}

TEST_F(Brains, ACutStyleOrAZeroBlendTimeJumpsAtOnce) {
    // A cut ignores its 2 seconds, and a linear blend of 0 seconds has no time to run. The second
    // round adds its cameras to the same world, next to those of the first.
    for (CameraBlend blend : {CameraBlend{BlendStyle::Cut, 2.0f}, CameraBlend{BlendStyle::Linear, 0.0f}}) {
        brain->defaultBlend = blend;
        MakeCamera("a", {0, 0, 0});
        world.Frame();
        MakeCamera("b", {0, 3, 0});
        world.Frame();
        EXPECT_EQ(position().y, 3.0f);
    }
}

TEST_F(Brains, ASwitchedOffBrainLeavesTheCameraAndBlendsBackWhenOn) {
    brain->defaultBlend = {BlendStyle::Linear, 1.0f};
    MakeCamera("a", {0, 0, 0});
    world.Frame();
    brain->SetEnabled(false);
    MakeCamera("finalCam", {0, 0, 10});
    // Two seconds is longer than the blend, yet none of it is used up while the brain is off. The
    // blend starts at the re-enabling, so half a second later the camera is at z = 5.
    world.Step(2.0);
    ExpectNear(position(), {0, 0, 0});
    brain->SetEnabled(true);
    world.Step(0.5);
    ExpectNear(position(), {0, 0, 5});
}

TEST_F(Brains, FollowOffsetLookAtAndFieldOfViewReachTheMainCamera) {
    GameObject* player = world.CreateObject("player");
    player->transform().SetPosition({3, 0, 7});
    player->transform().SetEulerAngles({0, 90, 0});
    VirtualCamera* v = MakeCamera("follow", {0, 0, 0});
    v->follow = player;
    v->lookAt = player;
    v->followOffset = {0, 4, -6};
    v->fieldOfView = 40;
    world.Frame();
    // By default the offset is added along the world axes, whatever the player's yaw: (3 + 0, 0 +
    // 4, 7 - 6).
    ExpectNear(position(), {3, 4, 1});
    // From (3, 4, 1) to the player at (3, 0, 7) the direction is (0, -4, 6).
    ExpectNear(main->transform().forward(), Vector3{0, -4, 6}.Normalized());
    EXPECT_EQ(camera->fieldOfView, 40.0f);

    v->followSpace = FollowSpace::TargetYaw;
    world.Frame();
    ExpectNear(position(), {3 - 6, 4, 7}); // the offset turned with the player to face +x
}

TEST_F(Brains, ARigMovedByAnAnimatorCarriesTheLiveCamera) {
    brain->defaultBlend.style = BlendStyle::Cut;
    GameObject* rig = world.CreateObject("CameraFollow");
    GameObject* lens = world.CreateObject("vcam", rig);
    lens->AddComponent<VirtualCamera>();
    auto* animator = rig->AddComponent<anim::Animator>();
    anim::AnimatorController c;
    c.AddState("idle", anim::AnimationClip::Looping(1.0f));
    c.AddState("PaperStart", anim::AnimationClip::Once(2.0f).Curve("vcam", anim::CurveProperty::LocalPosition,
                                                                   {{0.0f, {0, 2, -8}}, {2.0f, {0, 6, -4}}}));
    animator->SetController(c);
    animator->Play("PaperStart");
    world.Step(1.0);
    // One second into the two second clip the curve is midway between its keys: y between 2 and 6
    // is 4, z between -8 and -4 is -6.
    ExpectNear(position(), {0, 4, -6});
    world.Step(1.0);
    ExpectNear(position(), {0, 6, -4});
}
