/*
 * Follows a throw from the gauge readings through launch and flight to the stop. The gauge yields
 * a direction from -1 to 1 and a strength, the marble turns these into an angle and an impulse,
 * and the preview computes the same flight ahead of time. Tests of gauge and match rules load the
 * full scene, while tests of pure motion use the bare table, where a marble without a floor simply
 * falls. Exact steps of 0.02 s link predicted and simulated positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/transform_tweens.h"
#include "minigames/marbles/marble_flight.h"
#include "tests/minigames/marbles/marble_table.h"
#include "tests/minigames/marbles/marbles_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using marbles_test::MarblesWorld;
using marbles_test::MarbleTable;

float Degrees(Vector3 a, Vector3 b) {
    return Vector3::Angle(a, b);
}

TEST(MarbleThrow, TheNeedleAtItsEndsReadsFullDeflectionAndTurnsTheThrowTwentyOneDegrees) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    MarbleAxis& gauge = w.gauge();
    // PlayToFirstMarble may leave a swing running, so it is ended first and the times below count
    // from a fresh start.
    gauge.StopMove();
    gauge.StartMove(true, false);
    EXPECT_FLOAT_EQ(gauge.GetDirectionValue(), 1.0f); // the swing starts at +20
    w.world.Step(0.75);
    EXPECT_NEAR(gauge.GetDirectionValue(), 0.0f, 1e-3f); // half-way, the ease is symmetric
    w.world.Step(0.75);
    EXPECT_NEAR(gauge.GetDirectionValue(), -1.0f, 1e-3f);

    const Marble& marble = *w.match().marble;
    const Vector3 forward = marble.transform().forward();
    const Vector3 full = marble.LaunchDirection(1);
    EXPECT_NEAR(Degrees(full, forward), 21.0f, 1e-3f);
    // The angle between two vectors has no sign, so the x component is what tells left from right.
    EXPECT_LT(full.x, 0); // -21 about the up axis swings it to the left
    EXPECT_NEAR(Degrees(marble.LaunchDirection(0), forward), 0.0f, 1e-3f);
    EXPECT_NEAR(Degrees(marble.LaunchDirection(-1), forward), 21.0f, 1e-3f);
}

TEST(MarbleThrow, TheBarAtItsShortestAndLongestGivesImpulsesOfFourAndAHalfAndTwelve) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    MarbleAxis& gauge = w.gauge();
    gauge.StopMove();
    gauge.StartMove(false, true);
    EXPECT_FLOAT_EQ(gauge.BarLength(), 200.0f);
    w.world.Step(1.0);
    EXPECT_NEAR(gauge.BarLength(), 150.0f, 0.01f);
    // At its shortest, 150, the bar reads 0.375, and 0.375 * 12 = 4.5. After another second it is
    // back at full length and reads 1.
    EXPECT_NEAR(gauge.GetForceValue() * w.match().marble->maxForce, 4.5f, 1e-3f);
    w.world.Step(1.0);
    EXPECT_NEAR(gauge.GetForceValue(), 1.0f, 1e-4f);
    EXPECT_NEAR(gauge.GetForceValue() * w.match().marble->maxForce, 12.0f, 1e-3f);
}

struct Impulse : ::testing::TestWithParam<float> {};

TEST_P(Impulse, TheLaunchSpeedOfAMarbleOfMassOneIsTheImpulse) {
    MarbleTable t;
    Marble* marble = t.MakeMarble({0, 5, 0}, true);
    t.Steps(1);
    marble->Shoot(0, GetParam());
    t.Steps(1);
    // The step divides the launch speed by 1 + drag * 0.02, so the check multiplies by the same
    // factor to recover the impulse: 4.5 for a strength of 0.375.
    const Vector3 v = marble->Body()->velocity();
    // One step of drag has acted on it.
    EXPECT_NEAR(v.z * (1 + marble->drag * 0.02f), 12.0f * GetParam(), 1e-3f);
    EXPECT_NEAR(v.x, 0.0f, 1e-5f);
    EXPECT_TRUE(marble->isMoving);
    EXPECT_EQ(marble->Body()->collisionDetectionMode, engine::physics::CollisionDetectionMode::Continuous);
}

INSTANTIATE_TEST_SUITE_P(MarbleThrow, Impulse, ::testing::Values(0.375f, 1.0f));

// The preview is only worth its dots if the marble then flies through them.
TEST(MarbleThrow, TheFirstDotIsATenthOfASecondOfFlightAheadAndTheSixteenthOnePointSix) {
    MarbleTable t;
    engine::GameObject* previewObject = t.world.CreateObject("Preview");
    auto* preview = previewObject->AddComponent<MarbleTrajectory>();
    Marble* marble = t.MakeMarble({0, 20, 0}, true);
    t.Steps(1);
    const float direction = 0.6f, strength = 0.8f;
    // Both dots are computed while the marble is still at its starting point, since the flight is
    // predicted from there.
    const Vector3 first = preview->DotPosition(*marble, direction, strength, 1);
    const Vector3 sixteenth = preview->DotPosition(*marble, direction, strength, 16);
    marble->Shoot(direction, strength);
    const std::int64_t launch = t.step();
    // Five steps of 0.02 s make the 0.1 s between dots, and 80 steps make the 1.6 s of the
    // sixteenth.
    ASSERT_TRUE(t.StepUntil([&] { return t.step() == launch + 5; }, 1));
    EXPECT_LT((marble->transform().position() - first).Magnitude(), 0.005f);
    ASSERT_TRUE(t.StepUntil([&] { return t.step() == launch + 80; }, 3));
    EXPECT_LT((marble->transform().position() - sixteenth).Magnitude(), 0.01f);
    EXPECT_LT(sixteenth.y, first.y);
}

TEST(MarbleThrow, TheFlightWithoutDragIsTheSteppedParabola) {
    // Gravity changes the speed before each move, so the five steps fall 0.004 * (1 + 2 + 3 + 4 +
    // 5) = 0.06. The smooth parabola would give 0.05 and miss the simulated marble.
    const Vector3 at = DragDampedFlight({0, 0, 0}, {0, 0, 10}, 0, {0, -10, 0}, 0.1f, 0.02f);
    EXPECT_NEAR(at.z, 1.0f, 1e-5f);
    EXPECT_NEAR(at.y, -10 * 0.02f * 0.02f * 15, 1e-5f); // 1 + 2 + … + 5 steps of gravity
}

TEST(MarbleThrow, TheStrengthBarShowsSixteenDotsAndReadingTheStrengthHidesThem) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    ASSERT_TRUE(w.Tap("marbleGameUI/tabButton"));
    ASSERT_TRUE(w.StepUntil([&] { return w.screen().phase() == MarbleGameUI::Phase::Force; }, 1));
    w.world.Step(0.1);
    MarbleTrajectory& preview = *w.world.FindObjectOfType<MarbleTrajectory>(true);
    ASSERT_EQ(preview.listTrajectoryObjects.size(), 16u);
    for (auto& dot : preview.listTrajectoryObjects) EXPECT_TRUE(dot->activeSelf());
    EXPECT_TRUE(w.Visible("marbleGameUI/tabToForce"));
    EXPECT_FALSE(w.Visible("marbleGameUI/tabToDirection"));
    // Called for its side effect: reading the strength also hides the dots, so it cannot be used
    // as a harmless query while aiming.
    w.gauge().GetForceValue();
    for (auto& dot : preview.listTrajectoryObjects) EXPECT_FALSE(dot->activeSelf());
}

TEST(MarbleThrow, StoppingTheGaugeStopsEveryOtherTweenToo) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    engine::GameObject* other = w.world.CreateObject("Other");
    engine::tween::Tween slide = engine::tween::Move(other->transform(), {5, 0, 0}, 2.0f);
    w.world.Frame();
    // StopMove is not limited to the gauge's own tweens, so an animation that must survive has to
    // be started after it.
    w.gauge().StopMove();
    EXPECT_FALSE(slide.IsActive());
    EXPECT_FALSE(w.gauge().forForce);
}

struct StopSpeed : ::testing::TestWithParam<bool> {};

// Rolling on a flat floor it slows steadily; the stop comes at the threshold, not before.
TEST_P(StopSpeed, TheLastMarbleStopsAtPointTwoTheOthersAtPointFive) {
    const bool last = GetParam();
    MarblesWorld w;
    w.PlayToFirstMarble();
    MarbleGameManager& match = w.match();
    // The stop threshold depends on whether the spawned count has reached the total, so this makes
    // the marble in hand the last.
    if (last) match.numberMarbleSpawned = match.numberMarbleInTotal;
    Marble& marble = *match.marble;
    marble.gameObject().SetActive(true);
    marble.transform().SetPosition({-8, -0.47f, -6}); // on the yard's open sand
    marbles_test::Notes* notes = w.world.CreateObject("Notes")->AddComponent<marbles_test::Notes>();
    notes->watched = &marble;
    marble.Shoot(0, 0.375f);
    ASSERT_TRUE(w.StepUntil([&] { return !marble.isMoving; }, 20));
    EXPECT_EQ(notes->Count("MarbleStop"), 1);
    // Notes takes this speed while the stop is being posted. The lower bounds below show that the
    // marble was stopped on crossing its threshold, not after slowing much further.
    const float speedAtStop = notes->stopSpeed;
    if (last) {
        EXPECT_LE(speedAtStop, 0.2f);
        EXPECT_GT(speedAtStop, 0.15f);
    } else {
        EXPECT_LE(speedAtStop, 0.5f);
        EXPECT_GT(speedAtStop, 0.45f);
    }
}

INSTANTIATE_TEST_SUITE_P(MarbleThrow, StopSpeed, ::testing::Values(false, true));

TEST(MarbleThrow, AMarbleThatFallsOffTheBoardStillStopsSoTheLevelGoesOn) {
    MarbleTable t;
    Marble* marble = t.MakeMarble({0, 1, 0}, true);
    t.Steps(1);
    // The table has no floor here, so the marble drops below its kill height. That must still post
    // one stop, or a match waiting for it would hang.
    marble->Shoot(0, 0.5f);
    ASSERT_TRUE(t.StepUntil([&] { return !marble->isMoving; }, 5));
    EXPECT_EQ(t.notes->Count("MarbleStop"), 1);
    EXPECT_FALSE(marble->gameObject().activeSelf());
}

TEST(MarbleThrow, AMarbleThatNeverSettlesIsStoppedAfterItsTime) {
    MarbleTable t;
    Marble* marble = t.MakeMarble({0, 1, 0}, true);
    // Puts the kill height out of reach, which leaves the time limit as the way for this falling
    // marble to stop.
    marble->killHeight = -1e9f;
    t.Steps(1);
    marble->Shoot(0, 0.5f);
    // Half a second before the limit it must still be moving; the wait below then covers the limit
    // itself.
    t.world.Step(marble->maxMovingSeconds - 0.5);
    EXPECT_TRUE(marble->isMoving);
    ASSERT_TRUE(t.StepUntil([&] { return !marble->isMoving; }, 1));
    EXPECT_EQ(t.notes->Count("MarbleStop"), 1);
}

} // namespace
} // namespace tenfold
