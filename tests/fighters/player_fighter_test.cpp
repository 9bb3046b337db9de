/*
 * Checks how a player fighter steers, punches, jumps and reacts to stuns and launches, using
 * injected joystick and key input. The fixture ends the ready state and lets the player settle
 * before each test. An injected stick position holds until the next injection, so letting go means
 * injecting zero. The launch test builds a yard for each stage it covers, and the last test reads
 * the motion rows without a world.
 */
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "tests/fighters/motion_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using fighters_test::TestPlayer;
using fighters_test::Yard;

struct PlayerMotion : ::testing::Test, Yard {
    TestPlayer* player = Player();
    engine::input::InputSystem& input = world.System<engine::input::InputSystem>();

    PlayerMotion() {
        player->SetReadyState(false);
        world.Step(0.2); // settles on the ground
    }
    void Stick(float x, float y) { input.InjectJoystick(x, y); }
    Vector3 at() const { return player->transform().position(); }
};

TEST_F(PlayerMotion, SteersAtItsSpeedAlongTheStickAndStandsStillWhileReady) {
    Stick(1, 0);
    world.Step(1.0);
    // A speed of 3 held for 1 s from x = 0 should end near 3.
    EXPECT_NEAR(at().x, 3.0f, 0.1f);
    EXPECT_NEAR(player->transform().forward().x, 1.0f, 1e-3f);
    EXPECT_TRUE(player->isRunning);

    player->SetReadyState(true);
    const Vector3 before = at();
    world.Step(0.5);
    EXPECT_NEAR(Vector3::Distance(at(), before), 0.0f, 1e-4f);
}

TEST_F(PlayerMotion, LettingGoAfterRunningThrowsExactlyOnePunchAndStandingStillThrowsNone) {
    // The stick has been at rest since the start, so there is no release that could throw a punch.
    world.Step(0.5);
    EXPECT_FALSE(player->isPunching); // never moved
    Stick(0, 1);
    world.Step(0.3);
    EXPECT_FALSE(PunchArmed(*player));
    Stick(0, 0);
    world.Frames(2);
    EXPECT_TRUE(player->isPunching);
    EXPECT_TRUE(PunchArmed(*player));
    player->OnEndPunch(); // the clip's end
    // The stick stays at zero for another half second, which would reveal a second punch from the
    // same release.
    world.Step(0.5);
    EXPECT_FALSE(player->isPunching);
    EXPECT_FALSE(PunchArmed(*player));
}

TEST_F(PlayerMotion, RunningAgainCutsAPunchShort) {
    Stick(0, 1);
    world.Step(0.3);
    Stick(0, 0);
    world.Frames(2);
    ASSERT_TRUE(player->isPunching);
    Stick(1, 0);
    world.Frames(2);
    // OnEndPunch was not called, so it is the new run that ended the punch.
    EXPECT_FALSE(player->isPunching);
    EXPECT_FALSE(PunchArmed(*player));
}

TEST_F(PlayerMotion, AStunnedPlayerNeitherMovesNorFallsForItsStunTimeAndLosesItsPunch) {
    player->transform().SetPosition({0, 3, 0});
    // The move into the air was made by hand, so the grounded flag left from the floor is cleared
    // too.
    player->isGrounded = false;
    player->Punch();
    player->BePunched();
    EXPECT_FALSE(PunchArmed(*player));
    EXPECT_FALSE(player->isPunching);
    // The stick is held through the whole stun, so movement can begin as soon as the stun ends at
    // 1.5 s.
    Stick(1, 0);
    world.Step(1.49);
    EXPECT_TRUE(player->isStunned);
    EXPECT_NEAR(Vector3::Distance(at(), {0, 3, 0}), 0.0f, 1e-4f);
    world.Step(0.02);
    EXPECT_FALSE(player->isStunned);
    world.Step(0.3);
    EXPECT_LT(at().y, 3.0f);
    // About 0.3 s of steering at speed 3 covers 0.9, comfortably above 0.5.
    EXPECT_GT(at().x, 0.5f);
}

TEST_F(PlayerMotion, TheJumpButtonLiftsItAtTheSpeedOfItsRowAndItLandsAgain) {
    input.InjectKey("Space");
    world.Frame();
    EXPECT_TRUE(player->isJumping);
    // sqrt(1 * -1.5 * -9.81) less one frame of gravity
    EXPECT_NEAR(player->playerVelocity.y, 3.836f - 9.81f / 60, 0.01f);
    // Rising at 3.836 against a gravity of 9.81, the jump takes about 2 * 3.836 / 9.81 = 0.78 s,
    // well within 2 s.
    EXPECT_TRUE(world.StepUntil([&] { return !player->isJumping; }, 2.0));
    EXPECT_NEAR(at().y, 0.08f, 0.1f);
}

// A launch moves a bomb tag player along its direction only; a hide and seek player
// steers on top of it. Both drift only until they land, about 1.05 s later: the launch
// direction's own rise adds to the jump.
struct Launch {
    Stages stage;
    float sideways; // metres along z from the stick by landing: its speed over the flight
};

class PlayerLaunch : public ::testing::TestWithParam<Launch> {};

TEST_P(PlayerLaunch, ALaunchedPlayerDriftsAlongTheLaunchUntilItLands) {
    Yard yard;
    TestPlayer* player = yard.Player({0, 0.1f, 0}, GetParam().stage);
    player->SetReadyState(false);
    yard.world.Step(0.2);
    // The stick points along z and the launch along x, so steering and drift can be measured on
    // separate axes.
    yard.world.System<engine::input::InputSystem>().InjectJoystick(0, 1);
    yard.world.Frame();
    const Vector3 start = player->transform().position();
    player->Jump({0.7071068f, 0.7071068f, 0});
    ASSERT_TRUE(yard.world.StepUntil([&] { return !player->beingPushed; }, 3.0));
    const Vector3 landed = player->transform().position();
    EXPECT_GT(landed.x - start.x, 0.5f);
    EXPECT_NEAR(landed.z - start.z, GetParam().sideways, 0.25f);
    // With the stick released, x must stay where it landed: no launch speed may remain after
    // landing.
    yard.world.System<engine::input::InputSystem>().InjectJoystick(0, 0);
    yard.world.Step(0.5);
    EXPECT_NEAR(player->transform().position().x, landed.x, 0.05f);
}

// Bomb tag ignores the stick in flight, hence 0; hide and seek steers at 3 for about 1.05 s, hence
// 3.15.
INSTANTIATE_TEST_SUITE_P(Rows, PlayerLaunch,
                         ::testing::Values(Launch{Stages::bomb, 0.0f}, Launch{Stages::hideandseek, 3.15f}));

TEST(PlayerMotionRows, EachMinigameKeepsItsOwnDepartures) {
    EXPECT_FLOAT_EQ(PlayerMotionRow(Stages::bomb).speed, 3);
    // Negative because the jump speed is the root of this value times gravity, which is negative
    // too: -1.5 * -9.81 gives 14.7 and a speed of 3.836.
    EXPECT_FLOAT_EQ(PlayerMotionRow(Stages::bomb).jumpForce, -1.5f);
    EXPECT_FLOAT_EQ(PlayerMotionRow(Stages::hideandseek).stunTime, 2);
    EXPECT_FLOAT_EQ(PlayerMotionRow(Stages::jumping).speed, 12);
    EXPECT_FALSE(PlayerMotionRow(Stages::jumping).stunnable);
    EXPECT_EQ(PlayerMotionRow(Stages::survival).letGo, PlayerMotionSettings::LetGo::Nothing);
    // The longest rest of 2 s is also the limit that the bot's rest test waits for.
    EXPECT_FLOAT_EQ(BotMotionRow(Stages::bomb).maxRestTime, 2);
    EXPECT_FLOAT_EQ(BotMotionRow(Stages::hideandseek).stunTime, 2);
}

} // namespace
} // namespace tenfold
