/*
 * Follows the player and the bots through the rules of the race: who may move, who is caught, who
 * can be shot and who has won. StartPlay takes a fresh world to the point where the stick counts,
 * and the tests then set up the moment they need by moving a runner or setting its flags. Catching
 * and shooting are two steps, so several tests act between them or call DeadMethod and Die
 * themselves. That nothing happened is read from the speed, the flags and the count of the sounds
 * played.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/log.h"
#include "minigames/red_light_green_light/bounce_object.h"
#include "minigames/red_light_green_light/obstacle_range.h"
#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using redlight_test::FRAME;
using redlight_test::RedLightWorld;

// The light's sound comes first and startLevel within a second after it. ASSERT_TRUE leaves only
// the function it stands in, so a failure here ends this helper and not the test that called it.
void StartPlay(RedLightWorld& w) {
    w.PlayToGreen();
    ASSERT_TRUE(w.StepUntil([&] { return w.manager().startLevel; }, 1));
}

TEST(Runner, TheStickMovesItEverywhereButBackwards) {
    // Only the backward part of the stick is dropped: (-1, -1) still goes left with no change in
    // z, while (0, -1) has nothing left and counts as standing still.
    const struct {
        float x, y;
        bool moves;
        float dx, dz; // the sign of each move
    } cases[] = {{0, 1, true, 0, 1}, {0, -1, false, 0, 0}, {-1, -1, true, -1, 0}, {0.6f, 0.8f, true, 1, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        RedLightWorld w;
        StartPlay(w);
        const Vector3 from = w.runner().transform().position();
        w.Joystick(c.x, c.y);
        w.world.Step(0.3);
        const Vector3 to = w.runner().transform().position();
        EXPECT_EQ(w.runner().movingPlayer, c.moves);
        EXPECT_EQ(w.runner().anim->GetInteger("ChangeIdle"), c.moves ? 0 : 1);
        // Moves under 0.01 count as none, so a little drift isn't taken for a direction.
        auto sign = [](float v) { return std::abs(v) < 0.01f ? 0.0f : (v > 0 ? 1.0f : -1.0f); };
        EXPECT_EQ(sign(to.x - from.x), c.dx);
        EXPECT_EQ(sign(to.z - from.z), c.dz);
    }
}

TEST(Runner, ReachingTheFinishWinsOnceEvenWhenCaughtAndTheGuardsHoldFire) {
    RedLightWorld w;
    StartPlay(w);
    ASSERT_TRUE(w.StepToDetection(1));
    w.Joystick(0, 1);
    w.world.Frame();
    w.world.Frame();
    ASSERT_TRUE(w.runner().diePlayer); // caught, not yet shot
    // The stick is still held forwards, and the win has to come before the guards fire on the
    // caught runner.
    w.runner().transform().SetPosition({0, 0.1f, 28.5f});
    ASSERT_TRUE(w.StepUntil([&] { return w.runner().winGame; }, 1));
    w.Joystick(0, 0);
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_FALSE(w.runner().alert->activeSelf());
    EXPECT_FALSE(w.runner().indicator->activeSelf());
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);

    // Crossing the line again changes nothing.
    w.runner().GetComponent<engine::physics::CharacterController>()->SetEnabled(true);
    // Switching the finish off and on with the runner on it makes the touch begin anew. The steps
    // between are needed for the physics to see each change.
    w.scene.finish->SetActive(false);
    w.world.Step(0.1);
    w.scene.finish->SetActive(true);
    w.world.Step(0.1);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);

    w.world.Step(1.0); // the guards' look finds the marker gone
    EXPECT_EQ(w.sounds->Count("PlayOther HitBuyBullets"), 0);
    EXPECT_EQ(w.runner().speed, 7.0f);
    w.world.Step(2.0);
    EXPECT_TRUE(w.Visible("WinUI"));
    EXPECT_FALSE(w.scene.map->activeSelf()); // the scenery goes once the result shows
}

TEST(Runner, TheFinishAfterALostLevelWinsNothing) {
    RedLightWorld w;
    StartPlay(w);
    w.manager().gameOver = true; // lost meanwhile
    w.runner().transform().SetPosition({0, 0.1f, 30.5f});
    w.scene.finish->SetActive(false);
    w.world.Step(0.1);
    w.scene.finish->SetActive(true);
    w.world.Step(0.1);
    EXPECT_FALSE(w.runner().winGame);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 0);
}

TEST(Runner, OnlyACaughtRunnerInAnUndecidedLevelCanBeShot) {
    RedLightWorld w;
    StartPlay(w);
    // DeadMethod needs both a shown alert and an undecided level. Here the alert is missing; the
    // second call has the alert but finds gameOver set. An unchanged speed and no shot sound show
    // that neither went through.
    w.runner().DeadMethod(); // not caught
    EXPECT_FALSE(w.manager().gameOver);
    w.runner().alert->SetActive(true);
    w.manager().gameOver = true; // time ran out first
    w.runner().DeadMethod();
    EXPECT_EQ(w.runner().speed, 7.0f);
    EXPECT_EQ(w.sounds->Count("PlayOther HitBuyBullets"), 0);
}

TEST(Bot, AtItsGoalItIsNeitherCaughtNorShot) {
    RedLightWorld w;
    StartPlay(w);
    enemies* bot = w.scene.bots[0];
    bot->transform().SetPosition(bot->movePos->transform().position() - Vector3{0, 0, 1});
    ASSERT_TRUE(w.StepUntil([&] { return bot->winGame; }, 3));
    // Arriving sets isDead as well as winGame, yet dead() stays false, as the end of this test
    // shows. The two must not be taken for one another.
    EXPECT_TRUE(bot->isDead);
    ASSERT_TRUE(w.StepToDetection(1));
    // Moving while the doll looks is what gets a bot caught, so only its having arrived can spare
    // it here.
    bot->movingEnemy = true;
    w.world.Step(0.1);
    EXPECT_FALSE(bot->dieEnemy);
    bot->Die();
    EXPECT_FALSE(bot->dead());
    EXPECT_FALSE(bot->anim->IsInState("Die"));
}

TEST(Bot, ABumperInRedLightSetsItMovingAndTheDollCatchesIt) {
    RedLightWorld w;
    StartPlay(w);
    ASSERT_TRUE(w.StepToDetection(1));
    enemies* bot = nullptr;
    // A bot already moving or caught would prove nothing, as the bumper has to be what sets it
    // off. Of those that qualify the last is taken.
    for (enemies* b : w.scene.bots)
        if (!b->movingEnemy && !b->dieEnemy) bot = b;
    ASSERT_NE(bot, nullptr);
    const ObjectTemplateRef& bumper = w.scene.obstacles->bounceObjects[1];
    w.world.Instantiate(bumper->build, bumper->name, bot->transform().position(), {});
    w.world.Step(0.1);
    EXPECT_TRUE(bot->beingPushed);
    EXPECT_TRUE(bot->dieEnemy);
    auto& caught = w.manager().DummyList;
    EXPECT_TRUE(std::find(caught.begin(), caught.end(), bot) != caught.end());
}

TEST(Bot, EveryBurstDrawsAFreshSpeedAndGoalsAreNeverShared) {
    RedLightWorld w;
    StartPlay(w);
    std::set<const engine::GameObject*> goals;
    for (enemies* bot : w.scene.bots) goals.insert(bot->movePos.Get());
    // The set drops repeats, so as many goals as bots means none is shared. A null goal would
    // still count as one entry, hence the check after it.
    EXPECT_EQ(goals.size(), w.scene.bots.size());
    EXPECT_EQ(goals.count(nullptr), 0u);

    std::set<float> speeds;
    for (int burst = 1; burst <= 3; ++burst) {
        // PlayToGreen has already heard the first green light, so burst 1 waits for the second.
        ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther GreenLight") > burst; }, 20));
        w.world.Step(0.5 + FRAME); // the restart's shared delay
        for (enemies* bot : w.scene.bots) {
            if (!bot->isRunning) continue;
            EXPECT_GE(bot->moveSpeed, 2.0f);
            EXPECT_LE(bot->moveSpeed, 3.1f);
            EXPECT_EQ(bot->agent->speed, bot->moveSpeed);
            speeds.insert(bot->moveSpeed);
        }
    }
    // One speed per bot could fill the set only up to the number of bots. More than that means at
    // least one bot drew a new speed for a later burst.
    EXPECT_GT(speeds.size(), w.scene.bots.size());
}

TEST(Bot, AShotBotIsNeverRestartedEvenByARunAlreadyOnItsWay) {
    RedLightWorld w;
    StartPlay(w);
    enemies* bot = w.scene.bots[2];
    w.world.Step(0.2);
    bot->StartRun(0.3f); // a green light's restart on its way
    bot->Die();
    // Longer than the 0.3 seconds of the pending start, so it has had its chance to set the speed
    // again. The direct call to run() then tries the same without a delay.
    w.world.Step(0.5);
    EXPECT_EQ(bot->agent->speed, 0.0f);
    bot->run();
    EXPECT_EQ(bot->agent->speed, 0.0f);
}

TEST(BotAlone, WithNoGoalPointLeftItStaysAtItsGoalAndSaysSo) {
    engine::TestWorld world;
    engine::Log::ClearRecent();
    // It has no children, so there is no goal point to take.
    engine::GameObject* goals = world.CreateObject("MovePos");
    world.BeginBatch(); // the scene sets its fields before it wakes
    auto* bot = world.CreateObject("Bot")->AddComponent<enemies>();
    bot->movePosParent = goals;
    world.EndBatch();
    EXPECT_FALSE(bot->movePos);
    EXPECT_TRUE(engine::Log::RecentContains("no goal point left"));
}

} // namespace
} // namespace tenfold
