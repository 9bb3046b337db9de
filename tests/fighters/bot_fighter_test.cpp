/*
 * Checks how a bot fighter moves between walking, resting, flying, stun and punching on a flat
 * navigation mesh. It stands in the ready state until SetReadyState(false) gives its agent a
 * destination; after that most changes come with simulated time, so tests step the world and read
 * the bot's flags, position and agent. A punch is ended by calling OnEndPunch directly, and
 * removal is followed through the Observer and a weak reference.
 */
#include <gtest/gtest.h>

#include "framework/observer.h"
#include "tests/fighters/motion_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using fighters_test::TestBot;
using fighters_test::Yard;

struct BotMotion : ::testing::Test, Yard {
    // A half size of 30 leaves room around the bot's start at the centre for a first wander point
    // up to about 20 units away.
    BotMotion() : Yard(30) {}
    // Bot() needs the finished yard; that holds because the Yard base is constructed before this
    // member.
    TestBot* bot = Bot();
    engine::nav::NavMeshAgent& agent() { return *bot->Agent(); }
    Vector3 at() const { return bot->transform().position(); }
};

TEST_F(BotMotion, LeavingTheReadyStateSendsItToAWanderPointWhereItRestsAndDrawsAnother) {
    world.Step(0.5);
    EXPECT_LT(Vector3::Distance(at(), {0, 0.1f, 0}), 0.2f); // ready: stands
    bot->SetReadyState(false);
    const Vector3 first = agent().destination();
    EXPECT_LE(Vector3::Distance(first, at()), 20.5f);
    // At the speed of 3 that Yard gives the agent, 20.5 units take about 7 s, so 15 s is ample.
    ASSERT_TRUE(world.StepUntil([&] { return bot->restTime; }, 15));
    EXPECT_LT(Vector3::Distance(at(), first), 0.6f);
    // The rest lasts 1 to 2 s, then it walks on.
    world.Step(0.95);
    EXPECT_TRUE(bot->restTime);
    // 0.95 s of the rest has already passed; 1.1 s more makes 2.05 s, just beyond the longest
    // rest.
    ASSERT_TRUE(world.StepUntil([&] { return !bot->restTime; }, 1.1));
    EXPECT_GT(Vector3::Distance(agent().destination(), first), 0.1f);
}

TEST_F(BotMotion, ALaunchedBotFliesWithItsAgentOffAndWalksOnWhereItLands) {
    bot->SetReadyState(false);
    world.Step(0.3);
    // A unit direction, 45 degrees up along x, so the flight shows in both height and x.
    bot->Jump({0.7071068f, 0.7071068f, 0});
    EXPECT_FALSE(agent().enabled());
    EXPECT_FALSE(bot->restTime);
    const float x = at().x;
    world.Frames(5);
    EXPECT_GT(at().y, 0.15f);
    ASSERT_TRUE(world.StepUntil([&] { return !bot->beingPushed; }, 3));
    EXPECT_TRUE(agent().enabled());
    EXPECT_GT(at().x - x, 0.5f);
    const Vector3 landed = at();
    // It lost its path in the air: it rests where it landed, then walks on.
    EXPECT_TRUE(world.StepUntil([&] { return Vector3::Distance(at(), landed) > 0.3f; }, 3));
    EXPECT_LT(at().y, 0.2f);
}

TEST_F(BotMotion, AStunCutsARestShortAndSendsItToANewPointAfterTheStun) {
    bot->SetReadyState(false);
    ASSERT_TRUE(world.StepUntil([&] { return bot->restTime; }, 15));
    bot->BePunched();
    EXPECT_FALSE(bot->restTime);
    const Vector3 stunnedAt = at();
    // 1.49 s and then 0.02 s more fall on either side of a 1.5 s stun.
    world.Step(1.49);
    EXPECT_TRUE(bot->isStunned);
    EXPECT_LT(Vector3::Distance(at(), stunnedAt), 0.05f);
    world.Step(0.02);
    EXPECT_FALSE(bot->isStunned);
    EXPECT_FALSE(bot->restTime);
    world.Step(0.5);
    EXPECT_GT(Vector3::Distance(at(), stunnedAt), 0.3f);
}

TEST_F(BotMotion, APunchByChanceArmsTheBoxUntilItsClipEnds) {
    // Chances of 0 and 1 make the outcome certain, whatever the random draw.
    bot->Punch(0);
    EXPECT_FALSE(bot->isPunching);
    bot->Punch(1);
    EXPECT_TRUE(bot->isPunching);
    EXPECT_TRUE(bot->punchHitBox->GetComponent<engine::physics::BoxCollider>()->enabled());
    bot->OnEndPunch();
    EXPECT_FALSE(bot->isPunching);
    EXPECT_FALSE(bot->punchHitBox->GetComponent<engine::physics::BoxCollider>()->enabled());
}

TEST_F(BotMotion, APunchByChanceComesAboutAsOftenAsItsChance) {
    int punches = 0;
    for (int i = 0; i < 2000; ++i) {
        bot->Punch(0.2f);
        punches += bot->isPunching;
        // Ends the punch in each round, so that isPunching counts only the next draw.
        bot->OnEndPunch();
    }
    // 2000 draws at 0.2 average 400 with a standard deviation of about 18, so the margin of 60 is
    // over three deviations.
    EXPECT_NEAR(punches, 400, 60);
}

struct DeadNotes final : engine::Component {
    std::vector<engine::GameObject*> dead;
    // any_cast needs the exact type: a payload that is not a GameObject* throws std::bad_any_cast.
    void OnEnemyDead(const std::any& data) { dead.push_back(std::any_cast<engine::GameObject*>(data)); }
};

TEST_F(BotMotion, StoppedItStandsForGoodAndRemovedItIsNotifiedThenGoneThreeSecondsLater) {
    bot->SetReadyState(false);
    world.Step(0.3);
    bot->StopAction();
    world.Step(0.2);
    const Vector3 stopped = at();
    world.Step(3);
    EXPECT_LT(Vector3::Distance(at(), stopped), 0.05f);

    auto* notes = world.CreateObject("Notes")->AddComponent<DeadNotes>();
    Observer::Instance().AddObserver(ObserverKey::EnemyDead, notes, &DeadNotes::OnEnemyDead);
    // A weak reference can be tested after the object is destroyed, where a plain pointer would
    // dangle.
    engine::Weak<engine::GameObject> body = &bot->gameObject();
    bot->Remove();
    // No step runs after Remove, so the notification has to come from within the call itself.
    ASSERT_EQ(notes->dead.size(), 1u);
    EXPECT_EQ(notes->dead[0], body.Get());
    world.Step(2.9);
    EXPECT_TRUE(body);
    world.Step(0.2);
    EXPECT_FALSE(body);
    // The Observer is reached through a static Instance, not through this world, so the
    // registration is withdrawn before notes goes away with the world.
    Observer::Instance().RemoveObserver(ObserverKey::EnemyDead, notes, &DeadNotes::OnEnemyDead);
}

} // namespace
} // namespace tenfold
