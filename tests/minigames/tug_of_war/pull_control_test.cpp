/*
 * Checks the rules of the tug-of-war from the opening to the verdict, through the state of
 * pullControl and the z position of the rope. Play starts the opening, the pull begins by itself
 * four seconds later, and gameEnd marks the moment a team falls. Opponents pulling lower the
 * rope's z. A booster meant to act from the first pull has to be used between Play and that start,
 * as the freeze test does.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/visual/renderer.h"
#include "tests/minigames/tug_of_war/tug_fixture.h"

namespace tenfold {
namespace {

using tug_test::TugWorld;

TEST(PullControl, ThePlayersPullingSpeedFallsByLevelToAFloor) {
    const struct {
        int level;
        float speed;
    } cases[] = {{1, 0.5f}, {2, 0.45f}, {3, 0.4f},  {4, 0.35f},
                 {5, 0.3f}, {6, 0.25f}, {7, 0.25f}, {30, 0.25f}};
    // The speed loses 0.05 a level, a tenth of the 0.5 it starts from: level 3 gives 0.5 - 2 *
    // 0.05 = 0.4. Level 6 reaches 0.25, and levels 7 and 30 show that it stops there.
    for (auto c : cases)
        EXPECT_NEAR(pullControl::PullingSpeed(0.5f, 0.1f, c.level), c.speed, 1e-6) << c.level;
    TugWorld level7(7);
    EXPECT_NEAR(level7.control->levelFactor, 0.25f, 1e-6);
}

TEST(PullControl, ThePullStartsFourSecondsAfterTheOpeningWithItsMusicAndPanel) {
    TugWorld w;
    w.Play();
    EXPECT_FALSE(w.control->camWait->activeSelf());
    EXPECT_TRUE(w.control->camPlay->activeSelf());
    // The two steps bracket the four-second mark: nothing has started at 3.9, and everything has
    // at 4.1.
    w.world.Step(3.9);
    EXPECT_FALSE(w.control->startGame);
    EXPECT_FALSE(w.Visible("pullGameUI"));
    w.world.Step(0.2);
    EXPECT_TRUE(w.control->startGame);
    EXPECT_TRUE(w.Visible("pullGameUI"));
    EXPECT_FALSE(w.Visible("Joystick"));
    EXPECT_EQ(w.sounds->Count("PlayOther SoundMap3"), 1);
    for (auto& a : w.control->animatorPlayer) EXPECT_TRUE(a->IsInState("Pull"));
    for (auto& a : w.control->animatorEnemy) EXPECT_TRUE(a->IsInState("Pull"));
}

TEST(PullControl, OutsideTheZoneTheOpponentsPullHarderEverySecond) {
    TugWorld w;
    w.PlayToPull();
    // The zone never reaches the floor, so an untouched gauge is outside it.
    const float start = w.RopeZ();
    w.world.Step(1.0);
    // The rope's z falls while the opponents pull, so start minus the current value gives a
    // positive distance.
    const float afterOne = start - w.RopeZ();
    w.world.Step(1.0);
    const float afterTwo = start - w.RopeZ();
    // Speed 0.5 t: a quarter unit in the first second, a unit by the end of the second.
    EXPECT_NEAR(afterOne, 0.25f, 0.03f);
    EXPECT_NEAR(afterTwo, 1.0f, 0.05f);
}

TEST(PullControl, FreezeBeforeThePullLeavesTheOpponentsIdleAndTintedAndStill) {
    TugWorld w;
    w.Play();
    w.Booster(BoosterName::FREEZE);
    w.Booster(BoosterName::POWERUP);
    EXPECT_EQ(w.control->bePulledScaleFactor, 0);
    EXPECT_EQ(w.control->pullScaleFactor, 2);
    for (auto& body : w.control->skinnedMeshRenderers)
        EXPECT_EQ(body->sharedMaterial()->GetColor(engine::visual::Material::BASE_COLOR),
                  (engine::Color{0, 0.5411765f, 1, 1}));
    w.StepUntil([&] { return w.control->startGame; }, 6);
    w.world.Frames(2);
    for (auto& a : w.control->animatorEnemy) EXPECT_TRUE(a->IsInState("Idle"));
    const float start = w.RopeZ();
    w.world.Step(5.0);
    // Nobody taps here, so the marker stays outside the zone and only the opponents could move the
    // rope. With their factor at 0 it must not move at all, hence no tolerance beyond float
    // rounding.
    EXPECT_FLOAT_EQ(w.RopeZ(), start) << "out of the zone, frozen opponents do not pull";
}

TEST(PullControl, NeverTappingDropsThePlayersTeamAndLosesThreeSecondsLater) {
    TugWorld w;
    w.PlayToPull();
    ASSERT_TRUE(w.StepUntil([&] { return w.control->gameEnd; }, 20));
    // Taken at the moment of the fall, because the three seconds to the lost screen are counted
    // from here and include the one-second step below.
    const double fell = w.now();
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_EQ(w.sounds->Count("StopOther SoundMap3"), 1);
    for (auto& body : w.control->playerRb) {
        // A kinematic body ignores gravity, so the team can drop only once the flag is cleared and
        // gravity is on.
        EXPECT_FALSE(body->isKinematic);
        EXPECT_TRUE(body->useGravity);
        EXPECT_EQ(body->constraints, engine::physics::RigidbodyConstraints::FreezeRotationY);
    }
    for (auto& a : w.control->animatorEnemy) EXPECT_TRUE(a->IsInState("Victory") || !a->enabled());
    w.world.Step(1.0);
    EXPECT_LT(w.control->playerRb[0]->transform().position().y, -1.0f) << "into the gap";
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 5));
    EXPECT_NEAR(w.now() - fell, 3.0, 0.05);
    EXPECT_FALSE(w.Won());
}

TEST(PullControl, TheFirstTeamIntoTheGapDecidesAndALaterFallChangesNothing) {
    TugWorld w;
    w.PlayToPull();
    ASSERT_TRUE(w.StepUntil([&] { return w.control->gameEnd; }, 20));
    // Drag the opponents through the volume after the player's team fell.
    w.control->moveObj->transform().SetPosition({0, 0, 12});
    // Longer than the three-second wait for the verdict, so a win caused by the second fall would
    // have shown by now.
    w.world.Step(4.0);
    EXPECT_TRUE(w.Lost());
    EXPECT_FALSE(w.Won());
    // Still kinematic means the opponents were never released to fall, though they were dragged
    // through the volume.
    for (auto& body : w.control->enemyRb) EXPECT_TRUE(body->isKinematic);
}

} // namespace
} // namespace tenfold
