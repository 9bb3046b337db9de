/*
 * Plays out bomb tag as the fighters themselves do it: touches pass bombs, bots chase or flee, and
 * a springboard throws the player. The Touch tests run in the full level, place one fighter beside
 * another and wait briefly for the contact to have its effect. The Flee test uses a bare yard with
 * two bots instead, so it can set the target and the distance by hand. Positions and agent
 * destinations are the evidence for what a bot has decided.
 */
#include <gtest/gtest.h>

#include "engine/nav/nav_mesh_agent.h"
#include "tests/fighters/motion_fixture.h"
#include "tests/minigames/bomb_tag/bomb_tag_fixture.h"

namespace tenfold {
namespace {

using bombtag_test::BombTagWorld;
using engine::Vector3;

// Puts `fighter` right beside `other`, as running into it would.
void Beside(engine::Component& fighter, const engine::Component& other) {
    // The gap is 0.85 along x only, so the fighter lands beside the other rather than inside it.
    const Vector3 at = other.transform().position() + Vector3{0.85f, 0, 0};
    if (auto* agent = fighter.GetComponent<engine::nav::NavMeshAgent>()) {
        agent->Warp(at);
        return;
    }
    auto* body = fighter.GetComponent<engine::physics::CharacterController>();
    // A fighter without an agent is moved through its transform. Its character controller is off
    // during the write and on again afterwards, so the jump is not made as a controller move.
    body->SetEnabled(false);
    fighter.transform().SetPosition(at);
    body->SetEnabled(true);
}

struct Touch : ::testing::Test {
    BombTagWorld w;
    void SetUp() override {
        w.PlayToStart();
        w.KeepPlayerSafe();
    }
};

TEST_F(Touch, ABotWithABombHandsItToABotWithoutOneWhichThenChasesAndTheGiverWandersOff) {
    std::vector<BombGameEnemy*> free = w.FreeBots();
    BombGameEnemy* giver = free[0];
    BombGameEnemy* taker = free[1];
    giver->HoldBomb(false, 10);
    // A fresh holder has to wait about a second before it can trade, so the touch is arranged only
    // after that.
    w.world.Step(1.0);
    const Vector3 giverGoal = giver->Agent()->destination();
    Beside(*taker, *giver);
    ASSERT_TRUE(w.StepUntil([&] { return taker->IsHoldingBomb(); }, 0.3));
    EXPECT_FALSE(giver->IsHoldingBomb());
    EXPECT_FLOAT_EQ(w.Holder(*taker).currentMaxBombTime, 7);
    // A changed destination shows that the giver dropped its old goal once its hands were empty.
    EXPECT_GT(Vector3::Distance(giver->Agent()->destination(), giverGoal), 0.5f);
    w.world.Step(0.3);
    ASSERT_TRUE(taker->attackTarget);
    // The target keeps moving between updates of the path, so the destination only has to be near
    // it.
    EXPECT_LT(Vector3::Distance(taker->Agent()->destination(), taker->attackTarget->transform().position()),
              1.5f);
}

TEST_F(Touch, ThePlayerTakesABombFromAHolderItTouchesAndHandsItOnToTheNextItTouches) {
    BombGameEnemy* holder = w.FreeBots()[0];
    holder->HoldBomb(false, 10);
    w.world.Step(1.0);
    Beside(*w.player, *holder);
    ASSERT_TRUE(w.StepUntil([&] { return w.player->IsHoldingBomb(); }, 0.3));
    EXPECT_FLOAT_EQ(w.Holder(*w.player).currentMaxBombTime, 7);
    EXPECT_FALSE(holder->IsHoldingBomb());

    w.world.Step(1.0);
    BombGameEnemy* next = w.FreeBots().back();
    // The earlier holder is free again and may be last in the list. Choosing it would not show the
    // bomb moving on to another bot.
    if (next == holder) next = w.FreeBots().front();
    Beside(*w.player, *next);
    ASSERT_TRUE(w.StepUntil([&] { return next->IsHoldingBomb(); }, 0.3));
    // Two hand-overs have shortened the fuse: 10, then 7, then 4.
    EXPECT_FLOAT_EQ(w.Holder(*next).currentMaxBombTime, 4);
    EXPECT_FALSE(w.player->IsHoldingBomb());
}

// Two bots on an open yard, with no match to choose their targets.
struct Flee : ::testing::Test, fighters_test::Yard {
    BombGameEnemy* runner = Bot("Runner", {0, 0.1f, 0});
    BombGameEnemy* chaser = Bot("Chaser", {0, 0.1f, 0});

    // Base classes are constructed before members, so the yard's world already exists when the
    // initialisers of runner and chaser call Bot.
    Flee() : Yard(30) {}
    BombGameEnemy* Bot(const char* name, Vector3 at) {
        world.BeginBatch();
        engine::GameObject* go = Body(name, at);
        auto* agent = go->AddComponent<engine::nav::NavMeshAgent>();
        agent->speed = 2.3f;
        go->AddComponent<BombController>();
        BombGameEnemy* bot = Dress(go, go->AddComponent<BombGameEnemy>());
        world.EndBatch();
        return bot;
    }
    void Place(BombGameEnemy* bot, Vector3 at) { bot->Agent()->Warp(at); }
};

TEST_F(Flee, ABotWithoutABombRunsFromItsTargetWithinThreeMetresAndKeepsRunningWhileItStaysClose) {
    world.Frame();
    // At 3.05 the chaser is just outside the three metres, and at 2.95 further down it is just
    // inside. The pair pins the limit from both sides.
    Place(chaser, {3.05f, 0, 0});
    world.Frame();
    runner->SetAttackTarget(&chaser->gameObject());
    runner->SetReadyState(false);
    world.Frame();
    EXPECT_FALSE(runner->isRunningAway);

    // The offset is taken from where the runner stands now, since it may have moved during the
    // frame before.
    Place(chaser, runner->transform().position() + Vector3{2.95f, 0, 0});
    world.Frames(2);
    EXPECT_TRUE(runner->isRunningAway);
    // The chaser dogs it: every arrival is another escape, never a rest.
    int escapes = 0;
    Vector3 goal = runner->Agent()->destination();
    for (int i = 0; i < 60 * 20; ++i) {
        // The chaser is put back two metres away before each of the 1200 frames, so the runner
        // never gets out of range however far it goes.
        Place(chaser, runner->transform().position() + Vector3{0, 0, 2.0f});
        world.Frame();
        EXPECT_FALSE(runner->restTime);
        // A destination that jumps by more than half a metre counts as a new escape. Smaller
        // shifts are ignored.
        if (Vector3::Distance(runner->Agent()->destination(), goal) > 0.5f) {
            ++escapes;
            goal = runner->Agent()->destination();
        }
    }
    EXPECT_GE(escapes, 1);
    // Left alone, it stops running and rests on arriving.
    Place(chaser, {25, 0, 25});
    EXPECT_TRUE(world.StepUntil([&] { return runner->restTime; }, 20));
    EXPECT_FALSE(runner->isRunningAway);
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

TEST_F(Touch, ASpringBoardByTheWallThrowsThePlayerBackTowardsTheMiddleUntilItLands) {
    engine::GameObject* pad = w.world.Find("Map/Arena/SpringBoardRight");
    ASSERT_TRUE(pad);
    auto* body = w.player->GetComponent<engine::physics::CharacterController>();
    // The controller is off while the player is set down just above the pad, as in Beside.
    body->SetEnabled(false);
    w.player->transform().SetPosition(pad->transform().position() + engine::Vector3{0, 0.2f, 0});
    body->SetEnabled(true);
    ASSERT_TRUE(w.StepUntil([&] { return w.player->beingPushed; }, 0.2));
    const float x = w.player->transform().position().x;
    EXPECT_EQ(w.sounds->Count("PlayOther Bound"), 1);
    ASSERT_TRUE(w.StepUntil([&] { return !w.player->beingPushed; }, 2));
    // The pad is on the right, so a throw towards the middle lowers x. The start was read once the
    // push had begun, and the landing must be more than 1.5 to its left.
    EXPECT_LT(w.player->transform().position().x, x - 1.5f);
}

} // namespace
} // namespace tenfold
