/*
 * Moves a capsule character about small scenes and checks where it ends up, which collision flags
 * it reports and which triggers hear of it. Move is given the whole displacement for one call, so
 * the tests add the downward part themselves and the character stays on the ground because of it.
 * The capsule's centre is its object's position, 1 m above the feet. The step and slope tests make
 * a fresh world for each case, so that no obstacle is left over from the case before.
 */
#include <cmath>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

// Character adds the 1 m from feet to centre and Feet takes it off again; the two must change
// together if the capsule's height does.
struct CharacterTest : PhysicsTest {
    // A capsule 2 m tall with its feet `lift` above the floor.
    CharacterController* Character(Vector3 feet, float lift = 0) {
        GameObject* go = Object("Runner", feet + Vector3{0, 1 + lift, 0});
        return go->AddComponent<CharacterController>();
    }
    float Feet(const CharacterController* cc) { return cc->transform().position().y - 1; }
    // Walks `steps` frames by `walk` a frame, with a little gravity so it keeps to the ground.
    CollisionFlags Walk(CharacterController* cc, Vector3 walk, int steps) {
        // Overwritten by each move, so the caller gets the flags of the last one: what the
        // character touches at the end of the walk, not along the way.
        CollisionFlags flags = CollisionFlags::None;
        for (int i = 0; i < steps; ++i) {
            flags = cc->Move(walk + Vector3{0, -0.05f, 0});
            world.Frame();
        }
        return flags;
    }
};

TEST_F(CharacterTest, FallsToTheGroundAndStandsASkinAboveIt) {
    Floor();
    CharacterController* cc = Character({0, 0, 0}, 0.5f);
    EXPECT_FALSE(cc->isGrounded());
    // Ten moves ask for 1 m down, twice the 0.5 m lift, so the floor must cut them short. The
    // world is not stepped in between: Move alone finds the ground.
    for (int i = 0; i < 10; ++i) cc->Move({0, -0.1f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), CollisionFlags::Below);
    EXPECT_NEAR(Feet(cc), cc->skinWidth, 1e-3f);
    // Standing still with gravity it stays put and grounded.
    for (int i = 0; i < 10; ++i) cc->Move({0, -0.01f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(Feet(cc), cc->skinWidth, 1e-3f);
}

TEST_F(CharacterTest, SlidesAlongAWallItWalksInto) {
    Floor();
    Box("Wall", {2.5f, 1, 0}, {1, 4, 40});
    CharacterController* cc = Character({0, 0, 0});
    const CollisionFlags flags = Walk(cc, {0.2f, 0, 0.2f}, 40);
    EXPECT_TRUE(HasAny(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasAny(flags, CollisionFlags::Below));
    // The wall's near face is at x = 2, and the capsule stops its 0.5 m radius and its skin short
    // of that. Along z the walk goes on, close to the full 40 * 0.2 = 8 m.
    EXPECT_NEAR(cc->transform().position().x, 2 - 0.5f - cc->skinWidth, 0.01f);
    EXPECT_GT(cc->transform().position().z, 7.5f);
}

// Two runners on one track: the one behind stops at the other's back and does not shove it.
TEST_F(CharacterTest, StopsAgainstAnotherCharacterWithoutPushingIt) {
    Floor();
    CharacterController* ahead = Character({3, 0, 0});
    CharacterController* behind = Character({0, 0, 0});
    // Lets the front runner settle on the floor first, so that a later change in its position can
    // only come from the one behind.
    Walk(ahead, {0, 0, 0}, 5);
    const Vector3 stood = ahead->transform().position();
    const CollisionFlags flags = Walk(behind, {0.2f, 0, 0}, 30);
    EXPECT_TRUE(HasAny(flags, CollisionFlags::Sides));
    const float gap = ahead->transform().position().x - behind->transform().position().x;
    // Two radii plus one skin: the gap is kept by the one that moves, and the skin of the one
    // standing still adds nothing.
    EXPECT_NEAR(gap, 2 * 0.5f + behind->skinWidth, 0.02f);
    EXPECT_NEAR(Vector3::Distance(ahead->transform().position(), stood), 0.0f, 1e-4f);
}

TEST_F(CharacterTest, ClimbsAStepUpToItsStepOffsetAndNoHigher) {
    struct Case {
        float height;
        bool climbs;
    } cases[] = {{0.1f, true}, {0.25f, true}, {0.45f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        TestWorld w;
        GameObject* floor = w.CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
        GameObject* step = w.CreateObject("Step");
        step->transform().SetPosition({4, c.height / 2, 0});
        step->AddComponent<BoxCollider>()->size = {4, c.height, 4};
        GameObject* runner = w.CreateObject("Runner");
        runner->transform().SetPosition({0, 1.1f, 0});
        auto* cc = runner->AddComponent<CharacterController>();
        // 3 m of walking in all. The step's face is at x = 2, so a runner that climbs ends up on
        // top near x = 3, and one that cannot is held near 2 - 0.5 = 1.5.
        for (int i = 0; i < 30; ++i) cc->Move({0.1f, -0.05f, 0});
        const Vector3 p = runner->transform().position();
        if (c.climbs) {
            EXPECT_GT(p.x, 2.5f);
            EXPECT_NEAR(p.y - 1, c.height + cc->skinWidth, 0.01f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_LT(p.x, 1.6f); // the round foot stops against the edge
            EXPECT_NEAR(p.y - 1, cc->skinWidth, 0.01f);
        }
    }
}

TEST_F(CharacterTest, WalksUpAGentleSlopeAndStopsAtOneSteeperThanItsLimit) {
    struct Case {
        float degrees;
        bool climbs;
    } cases[] = {{30, true}, {44, true}, {50, false}, {70, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        TestWorld w;
        GameObject* floor = w.CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<BoxCollider>()->size = {40, 1, 40};
        const float top = 10 * std::tan(c.degrees * DEG2RAD);
        w.CreateObject("Ramp")->AddComponent<MeshCollider>()->SetMesh(
            {{1, 0, -5}, {1, 0, 5}, {11, top, 5}, {11, top, -5}}, {0, 1, 2, 0, 2, 3});
        GameObject* runner = w.CreateObject("Runner");
        runner->transform().SetPosition({-1, 1.1f, 0});
        auto* cc = runner->AddComponent<CharacterController>();
        // 6 m of walking from x = -1 leads to about x = 5, which is 4 m up a ramp that begins at x
        // = 1. At 30 degrees that is a height of 4 * 0.577 = 2.3 m.
        for (int i = 0; i < 60; ++i) cc->Move({0.1f, -0.05f, 0});
        const float feet = runner->transform().position().y - 1;
        if (c.climbs)
            EXPECT_GT(feet, 2.0f);
        else
            EXPECT_LT(feet, 0.5f);
    }
}

TEST_F(CharacterTest, EntersAndLeavesATriggerVolume) {
    Floor();
    BoxCollider* finish = Box("Finish", {3, 1, 0}, {2, 2, 2});
    finish->isTrigger = true;
    Recorder* finishLog = Record(finish);
    CharacterController* cc = Character({0, 0, 0});
    Recorder* runnerLog = Record(cc);
    Walk(cc, {0.1f, 0, 0}, 30);
    EXPECT_EQ(finishLog->Count("TriggerEnter Runner"), 1);
    EXPECT_EQ(runnerLog->Count("TriggerEnter Finish"), 1);
    EXPECT_GT(finishLog->Count("TriggerStay Runner"), 0);
    // The first walk ended at x = 3, in the middle of the volume; 40 more steps of 0.1 m lead to x
    // = 7, well clear of its far side at 4.
    Walk(cc, {0.1f, 0, 0}, 40);
    EXPECT_EQ(finishLog->Count("TriggerExit Runner"), 1);
    EXPECT_NEAR(cc->transform().position().x, 7, 1e-3f); // a trigger does not hold it up
}

TEST_F(CharacterTest, DisabledItTouchesNothingAndItsTransformTeleportsIt) {
    Floor();
    BoxCollider* zone = Box("Zone", {10, 1, 0}, {2, 2, 2});
    zone->isTrigger = true;
    Recorder* zoneLog = Record(zone);
    CharacterController* cc = Character({0, 0, 0});
    Walk(cc, {}, 5);

    cc->SetEnabled(false);
    EXPECT_EQ(cc->Move({1, 0, 0}), CollisionFlags::None);
    EXPECT_TRUE(Log::RecentContains("CharacterController.Move on Runner: the controller is not enabled"));
    EXPECT_EQ(cc->transform().position().x, 0.0f);
    cc->transform().SetPosition({10, 1, 0});
    Steps(5);
    EXPECT_TRUE(zoneLog->events.empty());
    // The ray leaves triggers out, so it passes through the zone and must find the floor, although
    // the runner's transform stands in its way.
    EXPECT_FALSE(
        physics.Raycast({10, 5, 0}, Vector3::Down(), 10, ALL_LAYERS, QueryTriggerInteraction::Ignore)
            ->collider->gameObject()
            .name() == "Runner");

    cc->SetEnabled(true);
    // Enabling takes up the place the transform was given meanwhile, so the zone reports the
    // runner in the very first step.
    Steps(1);
    EXPECT_EQ(zoneLog->Names(), std::vector<std::string>{"TriggerEnter Runner"});
    EXPECT_EQ(physics.Raycast({10, 5, 0}, Vector3::Down(), 10, ALL_LAYERS, QueryTriggerInteraction::Ignore)
                  ->collider,
              cc);
}

TEST_F(CharacterTest, ADynamicBodyLandsOnTheCapsuleWithoutMovingIt) {
    Floor();
    CharacterController* cc = Character({0, 0, 0});
    SphereCollider* ball = Sphere("Ball", {0, 4, 0}, 0.3f);
    Body(ball);
    Recorder* ballLog = Record(ball);
    // One second of simulation. The ball's underside has 1.7 m to fall to the capsule's top at 2
    // m, which takes about 0.6 s.
    Steps(50);
    EXPECT_EQ(ballLog->Count("Enter Runner"), 1);
    EXPECT_EQ(cc->transform().position(), (Vector3{0, 1, 0}));
}

} // namespace
} // namespace physics_test
