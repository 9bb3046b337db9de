/*
 * Runs move, rotate and scale tweens on real transforms in a test world and reads the transform
 * back after stepping time. The fixture gives each test its own world with one object, whose
 * transform is the usual target. Tweens are created first and take effect as the world steps, so
 * the checks come between steps, often at half time as well as at the end.
 */
#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_system.h"
#include "tests/engine/core/expect_near.h"

using namespace engine;
using namespace engine::tween;

namespace {

struct TransformTweens : ::testing::Test {
    TestWorld world;
    GameObject* go = world.CreateObject("wheel");
    Transform& t = go->transform();
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    engine::testing::ExpectNear(a, b, eps);
}

} // namespace

TEST_F(TransformTweens, SingleAxisMovesOfOneObjectRunSideBySide) {
    t.SetPosition({1, 2, 3});
    MoveZ(t, 8.3f, 1.0f);
    MoveY(t, 29.7f, 0.5f);
    world.Step(0.5);
    // After 0.5 s the y move has ended while z is half way. Had either tween written the whole
    // vector, it would have overwritten the other's axis. No tween writes x, so it is compared
    // exactly.
    EXPECT_NEAR(t.position().y, 29.7f, 1e-4f);
    EXPECT_EQ(t.position().x, 1.0f);
    world.Step(0.5);
    ExpectNear(t.position(), {1, 29.7f, 8.3f});
}

TEST_F(TransformTweens, LocalMovesAndScaleWorkInTheParentsSpace) {
    GameObject* child = world.CreateObject("child", go);
    t.SetPosition({10, 0, 0});
    t.SetLocalScale({2, 2, 2});
    LocalMove(child->transform(), {1, 0, 0}, 0.5f);
    Scale(child->transform(), 3.0f, 0.5f);
    world.Step(0.5);
    // The parent sits at x = 10 with scale 2, so local x = 1 lands at 10 + 2 · 1 = 12. The scale
    // is read locally and therefore stays 3, not 6.
    ExpectNear(child->transform().position(), {12, 0, 0});
    ExpectNear(child->transform().localScale(), {3, 3, 3});
}

TEST_F(TransformTweens, RotationBeyond360TurnsEveryDegreeAndEndsAtTheRightAngle) {
    float travelled = 0, last = 0;
    LocalRotate(t, {0, 0, 720.0f + 45.0f}, 2.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .OnUpdate([&] {
            float now = t.localEulerAngles().z;
            // The wrap repairs the step across the 360 seam: from 358 to 4 the difference is −354,
            // which becomes 6.
            travelled += mathf::Repeat360(now - last); // frames turn well under a half turn
            last = now;
        });
    world.Step(1.0);
    // Half of 765 is 382.5, which reads as 22.5 after one full turn.
    EXPECT_NEAR(t.localEulerAngles().z, mathf::Repeat360(382.5f), 1e-2f);
    world.Step(1.0);
    EXPECT_NEAR(t.localEulerAngles().z, 45.0f, 1e-2f);
    EXPECT_NEAR(travelled, 765.0f, 0.5f);
}

TEST_F(TransformTweens, ALaterSpinStartsFromTheAngleReadInZeroTo360) {
    // A wheel spun backwards five turns, then again: the second spin must turn five turns
    // too, not run from its unwrapped end angle.
    LocalRotate(t, {0, 0, -1775.0f}, 5.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.Step(5.0);
    // −1775 plus five turns of 360 is 25.
    EXPECT_NEAR(t.localEulerAngles().z, 25.0f, 1e-2f);
    LocalRotate(t, {0, 0, -1730.0f}, 5.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    world.Step(2.5);
    // From 25 the midpoint is −852.5, which reads as 227.5. A start at the unwrapped −1775 would
    // give 47.5 instead.
    EXPECT_NEAR(t.localEulerAngles().z, mathf::Repeat360((25.0f - 1730.0f) / 2.0f), 1e-2f);
    world.Step(2.5);
    EXPECT_NEAR(t.localEulerAngles().z, mathf::Repeat360(-1730.0f), 1e-2f);
}

TEST_F(TransformTweens, AFastRotationTakesTheShortWay) {
    t.SetLocalEulerAngles({0, 20, 0});
    LocalRotate(t, {0, -20, 0}, 1.0f).SetEase(Ease::Linear);
    world.Step(0.5);
    // The short way from 20 to −20 passes 0 at half time, the long way 180. DeltaAngle accepts a
    // reading just below 360 as well as one just above 0.
    EXPECT_NEAR(mathf::DeltaAngle(0.0f, t.localEulerAngles().y), 0.0f, 1e-2f);
    world.Step(0.5);
    EXPECT_NEAR(t.localEulerAngles().y, 340.0f, 1e-2f);
}

TEST_F(TransformTweens, KillTweensStopsOnlyThatObjectsTweens) {
    GameObject* other = world.CreateObject("other");
    Tween head = LocalRotate(t, {0, 180, 0}, 0.5f);
    Move(other->transform(), {0, 5, 0}, 0.5f);
    EXPECT_TRUE(IsTweening(t));
    EXPECT_EQ(KillTweens(t), 1);
    EXPECT_FALSE(head.IsActive());
    world.Step(0.5);
    EXPECT_EQ(t.localEulerAngles().y, 0.0f);
    EXPECT_EQ(other->transform().position().y, 5.0f);
}

TEST_F(TransformTweens, AnOvershootingEaseGoesPastTheEndAndSettlesOnIt) {
    t.SetLocalScale({0.8f, 0.8f, 0.8f});
    float peak = 0;
    // The peak has to be caught during the updates, because the scale is back at 1 when the step
    // is over.
    Scale(t, 1.0f, 0.4f).SetEase(Ease::Spring).OnUpdate([&] { peak = std::max(peak, t.localScale().x); });
    world.Step(0.4);
    EXPECT_GT(peak, 1.0f);
    EXPECT_EQ(t.localScale().x, 1.0f);
}
