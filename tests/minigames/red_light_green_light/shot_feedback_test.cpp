#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "engine/visual/camera.h"
#include "shell/falling_body.h"
#include "shell/hit_feedback.h"
#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using redlight_test::RedLightWorld;

engine::GameObject* Badge(player& runner) {
    engine::Transform* badge = runner.transform().Find("caughtBadge");
    return badge ? &badge->gameObject() : nullptr;
}

// On the screen, in front of the main camera.
bool InView(engine::World& world, Vector3 at) {
    engine::visual::Camera* camera = engine::visual::Camera::Main(world);
    if (!camera) return false;
    const Vector3 p = camera->WorldToScreenPoint(at);
    return p.z > 0 && p.x > 0 && p.y > 0 && p.x < static_cast<float>(camera->pixelWidth()) &&
           p.y < static_cast<float>(camera->pixelHeight());
}

// The player runs on into red light: caught, shown the badge, shot, and falls.
TEST(ShotFeedback, ACaughtPlayerWearsItsBadgeAndIsShotWithAFlashAShakeAndAFallingBody) {
    RedLightWorld w;
    player& runner = w.runner();
    engine::GameObject* badge = Badge(runner);
    ASSERT_NE(badge, nullptr);
    w.PlayToGreen();
    ASSERT_TRUE(w.StepToDetection(1));
    w.Joystick(0, 1); // a step as the doll looks
    w.world.Step(0.1);
    w.Joystick(0, 0);
    ASSERT_TRUE(runner.alert->activeSelf());
    EXPECT_TRUE(badge->activeInHierarchy());
    const Vector3 over = badge->transform().position();
    EXPECT_GT(over.y - runner.transform().position().y, 2.0f); // over the head
    EXPECT_TRUE(InView(w.world, over));

    ASSERT_TRUE(w.StepUntil([&] { return w.manager().gameOver; }, 3));
    HitFeedback& feedback = HitFeedback::Of(w.world);
    EXPECT_TRUE(feedback.flash->gameObject().activeInHierarchy());
    EXPECT_TRUE(feedback.isShaking());
    // The figure gave way to a body on Bullet, which the shot's push now moves.
    EXPECT_FALSE(runner.figure->activeSelf());
    ASSERT_FALSE(runner.rbs.empty());
    engine::physics::Rigidbody* torso = runner.rbs.front().Get();
    ASSERT_NE(torso, nullptr);
    EXPECT_FALSE(torso->isKinematic);
    EXPECT_LT(Vector3::Dot(torso->velocity(), runner.transform().forward()), -0.5f);

    w.world.Step(1.0);
    EXPECT_FALSE(feedback.flash->gameObject().activeInHierarchy());
    EXPECT_FALSE(feedback.isShaking());
    const Vector3 lies = torso->transform().position();
    EXPECT_LT(lies.y - runner.transform().position().y, 0.5f); // down
    EXPECT_LT(Vector3::Dot(lies - runner.transform().position(), runner.transform().forward()), -0.4f);
    // The badge rides over the body a while, then goes.
    EXPECT_TRUE(badge->activeInHierarchy());
    EXPECT_NEAR(badge->transform().position().x, lies.x, 1e-4f);
    EXPECT_TRUE(InView(w.world, badge->transform().position()));
    w.world.Step(0.6);
    EXPECT_FALSE(badge->activeInHierarchy());

    // The level is lost as it always was, and the bots shot beside the player fell too, a few.
    w.world.Step(0.5);
    EXPECT_TRUE(w.Lost());
    const int bodies = FallingBody::CountIn(w.world);
    EXPECT_GE(bodies, 1);
    EXPECT_LE(bodies, 4);
}

} // namespace
} // namespace tenfold
