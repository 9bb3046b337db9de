/*
 * Checks which bodies a SpringBoard launches and how: players on the Character layer and bots on
 * the Enemy layer, along a diagonal whose x sign follows isRight. A bot is handed the direction
 * through Jump, while a player finds it written into its own motion fields.
 */
#include <gtest/gtest.h>

#include "fighters/launchable.h"
#include "fighters/spring_board.h"
#include "tests/engine/core/expect_near.h"
#include "tests/fighters/fighters_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using fighters_test::Arena;
using fighters_test::HeardSounds;

class Player final : public engine::Component, public LaunchablePlayer {};

class Bot final : public engine::Component, public LaunchableBot {
public:
    std::vector<Vector3> jumps;
    void Jump(Vector3 direction) override { jumps.push_back(direction); }
};

struct Spring : ::testing::Test, Arena {
    HeardSounds* sounds = world.CreateObject("Sounds")->AddComponent<HeardSounds>();
    SpringBoard* board = Volume("SpringBoard", false)->AddComponent<SpringBoard>();
    int character = world.layers.Define("Character");
    int enemy = world.layers.Define("Enemy");
};

using engine::testing::ExpectNear;

TEST_F(Spring, ABoardNotTurnedRightLaunchesABotUpAndTowardsMinusX) {
    Bot* bot = Body("Bot", enemy)->AddComponent<Bot>();
    MoveIn(&bot->gameObject());
    ASSERT_EQ(bot->jumps.size(), 1u);
    // Left and up in equal parts at unit length: (-1, 1, 0) divided by the square root of 2.
    ExpectNear(bot->jumps[0], {-0.7071068f, 0.7071068f, 0});
    EXPECT_EQ(sounds->played, std::vector<std::string>{"Bound"});
}

TEST_F(Spring, APlayerGetsTheLaunchInItsMotionStateAndEveryPlayerKindOnTheBodyIsLaunched) {
    board->isRight = true;
    engine::GameObject* body = Body("Player", character);
    Player* bomb = body->AddComponent<Player>();
    Player* hide = body->AddComponent<Player>();
    hide->gravityValue = 4; // a bad scene value launches nothing rather than failing
    MoveIn(body);
    EXPECT_FALSE(bomb->isGrounded);
    EXPECT_TRUE(bomb->isJumping);
    EXPECT_TRUE(bomb->beingPushed);
    ExpectNear(bomb->forceDirection, {0.7071068f, 0.7071068f, 0});
    EXPECT_NEAR(bomb->playerVelocity.y, 3.1320919f, 1e-4f);
    // The bad gravityValue only leaves the upward speed at 0; this component is still pushed and
    // still plays its sound, which makes two sounds for one body.
    EXPECT_TRUE(hide->beingPushed);
    EXPECT_EQ(hide->playerVelocity.y, 0.0f);
    EXPECT_EQ(sounds->played.size(), 2u);
}

TEST_F(Spring, BodiesOnOtherLayersAreLeftAlone) {
    // Body gets no layer here, and the object carries both a Bot and a Player, so having a
    // launchable component is not enough without the right layer.
    Bot* bot = Body("Crate")->AddComponent<Bot>();
    bot->gameObject().AddComponent<Player>();
    MoveIn(&bot->gameObject());
    EXPECT_TRUE(bot->jumps.empty());
    EXPECT_TRUE(sounds->played.empty());
}

} // namespace
} // namespace tenfold
