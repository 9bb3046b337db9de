/*
 * Builds levels or bare worlds and checks what the obstacles of the red-light race do to whoever
 * meets them. Tests that need only one component use an empty TestWorld and set its fields by
 * hand. The others build a RedLightWorld, play to the first green light, place a bumper, a pad or
 * a chicken at the runner and step time until a flag such as beingPushed or canNotRun changes. A
 * test that steers also waits for startLevel before it touches the stick. The course itself is
 * checked without playing, since it stands as soon as the world is built.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/physics/character_controller.h"
#include "minigames/red_light_green_light/animal.h"
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/bounce_object.h"
#include "minigames/red_light_green_light/green_game_level.h"
#include "minigames/red_light_green_light/obstacle_range.h"
#include "minigames/red_light_green_light/slide_object.h"
#include "minigames/red_light_green_light/slide_pad.h"
#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using redlight_test::FRAME;
using redlight_test::RedLightWorld;

template <class T> int CountOf(engine::World& world) {
    return static_cast<int>(world.FindObjectsOfType<T>().size());
}

TEST(Stage, EachLevelCounterBringsItsCourse) {
    // Each row is one level counter with the least and most it may bring, so the exact number
    // drawn stays free. Level 2 adds bumpers, 3 the seven animals, 5 the pads and 8 the bombs. The
    // rows for 8 and 11 are alike: the course grows no further there.
    const struct {
        int level;
        float startZ;
        bool bombs;
        int bumpersMin, bumpersMax, padsMin, padsMax, animals;
    } cases[] = {{1, 0, false, 0, 0, 0, 0, 0},      {2, -10, false, 3, 5, 0, 0, 0},
                 {3, -10, false, 3, 5, 0, 0, 7},    {5, -20, false, 6, 10, 5, 9, 7},
                 {8, -30, true, 12, 20, 10, 18, 7}, {11, -30, true, 12, 20, 10, 18, 7}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        RedLightWorld w(c.level);
        EXPECT_FLOAT_EQ(w.scene.startArea->transform().position().z, c.startZ);
        EXPECT_EQ(w.scene.bombRange->spawnable, c.bombs);
        const int bumpers = CountOf<BounceObject>(w.world), pads = CountOf<SlidePad>(w.world);
        EXPECT_GE(bumpers, c.bumpersMin);
        EXPECT_LE(bumpers, c.bumpersMax);
        EXPECT_GE(pads, c.padsMin);
        EXPECT_LE(pads, c.padsMax);
        EXPECT_EQ(CountOf<Animal>(w.world), c.animals);
        // No two obstacles share a cell.
        std::set<std::pair<int, int>> cells;
        for (Obstacle* o : w.world.FindObjectsOfType<Obstacle>()) {
            if (dynamic_cast<Animal*>(o)) continue; // they wander off their cells
            const Vector3 p = o->transform().position();
            // Tenths of a unit, rounded, make a whole-number key, so float noise can't split one
            // cell in two: x 1.5 and 1.5000001 both give 15. The set drops repeats, so two
            // obstacles in one cell leave it smaller than bumpers plus pads.
            cells.insert({static_cast<int>(std::lround(p.x * 10)), static_cast<int>(std::lround(p.z * 10))});
        }
        EXPECT_EQ(static_cast<int>(cells.size()), bumpers + pads);
    }
}

TEST(Stage, TheGridCoversTheAreaInWholeCellsAndACellOfNoSizeGivesNone) {
    engine::TestWorld world;
    engine::GameObject* area = world.CreateObject("ObstacleRange");
    // With its scale taken as its size, the area runs from x -6 to 6 and from z 7 to 23. The first
    // point lies half a cell in from the low corner: -6 + 1.5 = -4.5 and 7 + 2 = 9, and the next
    // ones follow 3 apart in x and 4 apart in z.
    area->transform().SetPosition({0, 0, 15});
    area->transform().SetLocalScale({12, 1, 16});
    auto* range = area->AddComponent<ObstacleRange>();
    range->DevideMap();
    ASSERT_EQ(range->listSpawnedPosition.size(), 9u); // x -4.5, -1.5, 1.5; z 9, 13, 17
    EXPECT_EQ(range->listSpawnedPosition.front(), (Vector3{-4.5f, 0, 9}));
    // The second call works on the list the first one filled, so it must drop those nine points as
    // well as add none for a cell without width.
    range->obstacleSizeX = 0;
    range->DevideMap();
    EXPECT_TRUE(range->listSpawnedPosition.empty());
}

TEST(Bumper, BouncesForwardsOrBackwardsAndTheFrontWinsWhenBothAreSet) {
    const struct {
        bool front, back;
        Vector3 direction;
        // Both directions have length 2. The front one rises 1 for every 2 forwards (0.8944 to
        // 1.7889), the back one is nearly flat, 0.03 up for every 1 backwards. With neither flag
        // set there is no push at all.
        float height;
    } cases[] = {{true, false, {0, 0.8944272f, 1.7888544f}, 0.4f},
                 {false, true, {0, 0.0599730f, -1.9991005f}, 0.5f},
                 {true, true, {0, 0.8944272f, 1.7888544f}, 0.4f},
                 {false, false, {0, 0, 0}, 0}};
    for (auto& c : cases) {
        engine::TestWorld world;
        auto* bumper = world.CreateObject("BounceObject")->AddComponent<BounceObject>();
        bumper->isFront = c.front;
        bumper->isBack = c.back;
        const Vector3 d = bumper->BounceDirection();
        EXPECT_NEAR(d.y, c.direction.y, 1e-5f);
        EXPECT_NEAR(d.z, c.direction.z, 1e-5f);
        // The height is compared exactly because it is picked as it stands, while the direction is
        // computed and needs a tolerance.
        EXPECT_EQ(bumper->BounceHeight(), c.height);
    }
}

TEST(Bumper, ThrowsTheRunnerUpAtTheSpeedOfItsHeight) {
    RedLightWorld w;
    w.PlayToGreen();
    const ObjectTemplateRef& front = w.scene.obstacles->bounceObjects[0];
    // Half a unit ahead is close enough for the bumper to reach the runner without the stick, so
    // the throw that follows owes nothing to walking.
    w.world.Instantiate(front->build, front->name, w.runner().transform().position() + Vector3{0, 0, 0.5f},
                        {});
    ASSERT_TRUE(w.StepUntil([&] { return w.runner().beingPushed; }, 0.5));
    float peak = 0;
    // The peak is taken inside the condition, before the flag is read, so the heights along the
    // flight are seen and not just the one at landing. The wait ends when the push does, and two
    // seconds without that fail the test.
    EXPECT_TRUE(w.StepUntil(
        [&] {
            peak = std::max(peak, w.runner().transform().position().y);
            return !w.runner().beingPushed;
        },
        2));
    EXPECT_GT(peak, 0.3f);                                // thrown up
    EXPECT_GT(w.runner().transform().position().z, 3.0f); // and carried forwards until it lands
}

TEST(SlidePadTest, CarriesTheRunnerAlongItsForwardUntilItLeavesIt) {
    RedLightWorld w;
    w.PlayToGreen();
    // The green light's sound comes before the level lets anyone run, so the stick has to wait for
    // startLevel.
    ASSERT_TRUE(w.StepUntil([&] { return w.manager().startLevel; }, 1));
    const ObjectTemplateRef& pad = w.scene.obstacles->slidePad;
    w.world.Instantiate(pad->build, pad->name, w.runner().transform().position() + Vector3{0, 0, 0.6f}, {});
    // A light push on the stick walks the runner the last bit onto the pad. It is let go as soon
    // as the slide begins, so the distance checked at the end is the pad's doing.
    w.Joystick(0, 0.2f);
    ASSERT_TRUE(w.StepUntil([&] { return w.runner().beingSlided; }, 1));
    w.Joystick(0, 0);
    ASSERT_TRUE(w.StepUntil([&] { return !w.runner().beingSlided; }, 2));
    EXPECT_GT(w.runner().transform().position().z, 1.5f);
}

TEST(Animals, ThePlayerIsKnockedOverOnTouchABotOnLeavingAndNoOneWhileDown) {
    RedLightWorld w(3);
    w.PlayToGreen();
    ASSERT_TRUE(w.StepUntil([&] { return w.manager().startLevel; }, 1));
    Animal* chicken = w.world.FindObjectOfType<Chicken>();
    ASSERT_NE(chicken, nullptr);
    chicken->GetComponent<engine::nav::NavMeshAgent>()->SetEnabled(false); // it stands where it is put

    chicken->transform().SetPosition(w.runner().transform().position());
    ASSERT_TRUE(w.StepUntil([&] { return w.runner().canNotRun; }, 0.2));
    EXPECT_FALSE(w.runner().movingPlayer);
    // Kept to compare after the second touch. The check there is exact, so a second knock, which
    // would set the speed anew, can't go unnoticed.
    const float rise = w.runner().playerVelocity.y;
    w.world.Frame();
    EXPECT_TRUE(w.runner().anim->IsInState("KnockBack"));
    // The chicken has to leave first, or putting it back would be the same touch going on and not
    // a new one.
    chicken->transform().SetPosition({15, 0, 0});
    w.world.Step(0.1);
    chicken->transform().SetPosition(w.runner().transform().position());
    w.world.Step(0.1);
    EXPECT_EQ(w.runner().playerVelocity.y, rise);                         // down, it is not knocked again
    ASSERT_TRUE(w.StepUntil([&] { return !w.runner().canNotRun; }, 1.5)); // stands up at the clip's end

    enemies* bot = w.scene.bots[0];
    chicken->transform().SetPosition(bot->transform().position());
    w.world.Step(0.1);
    EXPECT_FALSE(bot->canNotRun && bot->beingPushed); // touching is not enough for a bot
    // Taking the chicken away ends the touch, and that is what knocks a bot over. The player went
    // down on the touch itself.
    chicken->transform().SetPosition({15, 0, 0});
    w.world.Step(0.1);
    EXPECT_TRUE(bot->canNotRun);
    EXPECT_TRUE(bot->isJumping || bot->beingPushed);
}

TEST(Strip, AnImagePassingTheEndComesBackAtTheStartKeepingItsLane) {
    engine::TestWorld world;
    auto* strip = world.CreateObject("SlideObject")->AddComponent<SlideObject>();
    engine::GameObject* image = world.CreateObject("Image", &strip->gameObject());
    // One step moves the image 0.04, from 24.52 to 24.56, which takes it past the end. It must
    // land exactly on WRAP_TO: the overshoot is not carried over, and x and y stay as they were.
    image->transform().SetLocalPosition({0.5f, 1, 24.52f});
    strip->slideImage.emplace_back(image);
    world.Step(0.02); // one physics step: 2 m/s x 0.02 s
    EXPECT_EQ(image->transform().localPosition(), (Vector3{0.5f, 1, SlideObject::WRAP_TO}));
    world.Step(0.02);
    EXPECT_NEAR(image->transform().localPosition().z, SlideObject::WRAP_TO + 0.04f, 1e-4f);
}

} // namespace
} // namespace tenfold
