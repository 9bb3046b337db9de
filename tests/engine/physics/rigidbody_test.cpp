/*
 * Drives rigid bodies through falls, pushes, sleep, constraints, teleports and changes of shape,
 * and checks where they end up. The usual course is to place a collider, add a body to its object,
 * set fields or velocities, run whole steps and compare the pose with a value worked out by hand.
 * A step lasts 0.02 s, so 50 steps make one second. Tests that loop over variants build a new
 * world for each one, so that nothing carries over from the case before.
 */
#include <cmath>
#include <initializer_list>

#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ASphereDroppedOnABoxComesToRestOnItWithExactlyOneEnter) {
    Record(Floor());
    SphereCollider* ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    Recorder* log = Record(ball);

    // Four seconds, enough to fall, settle and go to sleep.
    Steps(200);

    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
    EXPECT_LT(body->velocity().Magnitude(), 0.05f);
    EXPECT_EQ(log->Count("Enter Floor"), 1);
    EXPECT_EQ(log->Count("Exit Floor"), 0);
    // Stay in every step after the first touch, asleep or not.
    const std::int64_t touched = log->events.front().step;
    // A first touch in step 40 of 200 would ask for 160 Stay events, one for each later step,
    // those spent asleep included.
    EXPECT_EQ(log->Count("Stay Floor"), physics.stepCount() - touched);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(RigidbodyTest, ConstraintBitsFreezeTheAxesTheyName) {
    using C = RigidbodyConstraints;
    // Position uses the bits 2, 4 and 8 for x, y and z, and rotation uses 16, 32 and 64. The cases
    // below cast plain numbers to the enum, so these values must hold.
    EXPECT_EQ(static_cast<int>(C::FreezePosition), 2 + 4 + 8);
    EXPECT_EQ(static_cast<int>(C::FreezeRotation), 16 + 32 + 64);
    EXPECT_EQ(static_cast<int>(C::FreezeAll), 126);

    struct Case {
        int bits;
        bool moves[3], spins[3];
    } cases[] = {
        {2, {false, true, true}, {true, true, true}},     {4, {true, false, true}, {true, true, true}},
        {8, {true, true, false}, {true, true, true}},     {16, {true, true, true}, {false, true, true}},
        {32, {true, true, true}, {true, false, true}},    {64, {true, true, true}, {true, true, false}},
        {90, {false, true, false}, {false, true, false}}, // the jumper falling through the glass
    };
    // The last case, 90, is 2 + 8 + 16 + 64: x and z are frozen for both position and rotation,
    // which leaves only falling along y and spinning about y.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        TestWorld w;
        GameObject* go = w.CreateObject("Body");
        go->AddComponent<BoxCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        // With gravity off, the push is the only cause of motion, and it is equal on all axes.
        rb->useGravity = false;
        rb->constraints = static_cast<RigidbodyConstraints>(c.bits);
        rb->AddForce({1, 1, 1}, ForceMode::VelocityChange);
        rb->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
        w.Step(0.2);
        const Vector3 p = go->transform().position();
        const Vector3 spin = rb->angularVelocity();
        const float moved[3] = {p.x, p.y, p.z};
        const float spun[3] = {spin.x, spin.y, spin.z};
        for (int axis = 0; axis < 3; ++axis) {
            // The body starts at the origin, so a coordinate other than exactly zero means it
            // moved. Even a tiny drift on a frozen axis fails.
            EXPECT_EQ(moved[axis] != 0.0f, c.moves[axis]) << "axis " << axis;
            EXPECT_EQ(spun[axis] != 0.0f, c.spins[axis]) << "axis " << axis;
        }
    }
}

TEST_F(RigidbodyTest, ForceModesChangeTheVelocityByTheirOwnRules) {
    struct Case {
        ForceMode mode;
        float amount;
    } cases[] = {
        {ForceMode::Impulse, 2},        // 2 N s on 2 kg
        {ForceMode::VelocityChange, 1}, // whatever the mass
        {ForceMode::Force, 100},        // 100 N over one 0.02 s step on 2 kg
        {ForceMode::Acceleration, 50},  // 50 m/s² over one step
    };
    // All four amounts are chosen to give 1 m/s: 2 / 2 for the impulse, 100 * 0.02 / 2 for the
    // force, 50 * 0.02 for the acceleration, and the velocity change as it is.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        TestWorld w;
        GameObject* go = w.CreateObject("Body");
        go->AddComponent<SphereCollider>();
        auto* rb = go->AddComponent<Rigidbody>();
        rb->mass = 2;
        rb->useGravity = false;
        rb->angularDrag = 0;
        rb->AddForce({c.amount, 0, 0}, c.mode);
        w.Step(0.02);
        EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    }
}

TEST_F(RigidbodyTest, AForceOffTheCentreAlsoSpinsTheBody) {
    SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->useGravity = false;
    // The arm (0, 0.5, 0) crossed with the push (1, 0, 0) gives a torque of (0, 0, -0.5), hence
    // the negative spin about z and none about x.
    body->AddForceAtPosition({1, 0, 0}, {0, 0.5f, 0}, ForceMode::Impulse);
    Steps(1);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-4f);
    EXPECT_LT(body->angularVelocity().z, -0.1f); // pushed at the top towards +x: it rolls about -z
    EXPECT_NEAR(body->angularVelocity().x, 0.0f, 1e-4f);
}

TEST_F(RigidbodyTest, ASleepingBodyHangsUntilWoken) {
    SphereCollider* ball = Sphere("Ball", {0, 5, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    Steps(1);
    // Put to sleep in mid-air with nothing under it, so only the sleep can hold it up.
    body->Sleep();
    Steps(10);
    EXPECT_TRUE(body->IsSleeping());
    const float held = ball->transform().position().y;
    body->WakeUp();
    Steps(10);
    EXPECT_FALSE(body->IsSleeping());
    // Ten steps from rest drop a body by about 0.2 m, so 0.1 tells falling from hanging.
    EXPECT_LT(ball->transform().position().y, held - 0.1f);
}

TEST_F(RigidbodyTest, MovingWhatASleepingBodyRestsOnWakesIt) {
    for (bool kinematic : {false, true}) {
        SCOPED_TRACE(kinematic ? "kinematic platform" : "plain collider");
        TestWorld w;
        GameObject* platform = w.CreateObject("Platform");
        platform->transform().SetPosition({0, -0.5f, 0});
        platform->AddComponent<BoxCollider>()->size = {4, 1, 4};
        if (kinematic) platform->AddComponent<Rigidbody>()->isKinematic = true;
        GameObject* ball = w.CreateObject("Ball");
        // The ball starts exactly on the platform's top at y = 0, so the three seconds go into
        // settling and falling asleep.
        ball->transform().SetPosition({0, 0.5f, 0});
        ball->AddComponent<SphereCollider>();
        auto* body = ball->AddComponent<Rigidbody>();
        w.Step(3);
        ASSERT_TRUE(body->IsSleeping());
        // The top drops to -2.5 without touching the ball. In half a second the ball falls about
        // 1.2 m, from 0.5 to about -0.7, so it is still in the air and awake when checked.
        platform->transform().SetPosition({0, -3, 0});
        w.Step(0.5);
        EXPECT_FALSE(body->IsSleeping());
        EXPECT_LT(ball->transform().position().y, -0.5f);
    }
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreGravityAndForcesUntilMadeDynamic) {
    SphereCollider* ball = Sphere("Ball", {0, 5, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->isKinematic = true;
    // The impulse must be dropped and not saved up: once dynamic, the ball has to fall, where a
    // stored 100 N s would shoot it upwards.
    body->AddForce({0, 100, 0}, ForceMode::Impulse);
    Steps(10);
    EXPECT_EQ(ball->transform().position().y, 5.0f);

    body->isKinematic = false;
    Steps(10);
    EXPECT_LT(ball->transform().position().y, 4.9f);
}

// The glass jumper's fall: carried along by its transform, then let go straight down.
TEST_F(RigidbodyTest, ABodyMadeDynamicFromAMovingKinematicOneDropsStraightDown) {
    SphereCollider* ball = Sphere("Jumper", {0, 10, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->isKinematic = true;
    Steps(2);
    for (int i = 1; i <= 10; ++i) { // 5 m/s along z
        // Moved by its transform, 0.1 m in each 0.02 s step, as an animation would do it.
        ball->transform().SetPosition({0, 10, 0.1f * static_cast<float>(i)});
        Steps(1);
    }
    body->isKinematic = false;
    body->constraints = static_cast<RigidbodyConstraints>(90);
    Steps(1);
    // Exact zeros: neither the speed it was carried at nor a rounding remainder may be left over.
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_EQ(body->velocity().z, 0.0f);
    Steps(49);
    EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(ball->transform().position().z, 1.0f, 1e-4f);
    // One second of free fall is 4.905 m. Adding speed step by step gives about 5.0 m over 50
    // steps, and the tolerance leaves room for that difference.
    EXPECT_NEAR(ball->transform().position().y, 10.0f - 0.5f * 9.81f, 0.15f);
}

TEST_F(RigidbodyTest, AKinematicBodyMadeDynamicStartsFromRest) {
    SphereCollider* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->isKinematic = true;
    // With neither gravity nor constraints, only speed left from the kinematic moves could carry
    // the ball on. At 5 m/s it would drift 2.5 m in the 25 steps below.
    body->useGravity = false;
    Steps(2);
    for (int i = 1; i <= 5; ++i) {
        ball->transform().SetPosition({0.1f * static_cast<float>(i), 10, 0});
        Steps(1);
    }
    body->isKinematic = false;
    Steps(25);
    EXPECT_NEAR(ball->transform().position().x, 0.5f, 1e-4f);
    EXPECT_EQ(body->velocity(), Vector3::Zero());
}

TEST_F(RigidbodyTest, FreezingAnAxisStopsTheMotionAlongItAtOnce) {
    SphereCollider* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->useGravity = false;
    body->angularDrag = 0;
    body->SetVelocity({3, 2, 4});
    body->SetAngularVelocity({1, 1, 1});
    Steps(5);
    // Set while the ball is already moving and spinning on all axes, so the motion it has must be
    // removed, not just new pushes.
    body->constraints = RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY;
    EXPECT_EQ(body->velocity().x, 0.0f); // read before any step
    const Vector3 before = ball->transform().position();
    Steps(10);
    const Vector3 after = ball->transform().position();
    EXPECT_EQ(after.x, before.x);
    // The free axis keeps its 4 m/s for ten steps, 0.2 s, so freezing x must not slow z.
    EXPECT_NEAR(after.z - before.z, 4 * 0.2f, 1e-3f);
    EXPECT_EQ(body->velocity().x, 0.0f);
    EXPECT_NEAR(body->angularVelocity().y, 0.0f, 1e-6f);
    EXPECT_NEAR(body->angularVelocity().x, 1.0f, 1e-3f);
}

// The pause menu sets the time scale to 0: everything in flight hangs where it is.
TEST_F(RigidbodyTest, ATimeScaleOfZeroFreezesPhysicsUntilItIsRestored) {
    SphereCollider* ball = Sphere("Ball", {0, 10, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->SetVelocity({2, 0, 0});
    Steps(10);
    const Vector3 at = ball->transform().position();
    const Vector3 speed = body->velocity();
    const std::int64_t steps = physics.stepCount();

    world.clock.timeScale = 0;
    // A whole second passes at scale zero and must yield no physics step at all, so the pose and
    // velocity compare exactly equal.
    world.Step(1.0);
    EXPECT_EQ(physics.stepCount(), steps);
    EXPECT_EQ(ball->transform().position(), at);
    EXPECT_EQ(body->velocity(), speed);

    world.clock.timeScale = 1;
    Steps(5);
    // Just the five new steps: the paused second is not made up for afterwards.
    EXPECT_EQ(physics.stepCount(), steps + 5);
    EXPECT_GT(ball->transform().position().x, at.x);
    EXPECT_LT(ball->transform().position().y, at.y);
}

TEST_F(RigidbodyTest, SettingTheTransformOfADynamicBodyTeleportsIt) {
    Floor();
    SphereCollider* ball = Sphere("Ball", {0, 0.5f, 0}, 0.5f);
    Body(ball);
    Steps(10);
    // Written to the transform, not to the body. The simulation has to take the new place over, or
    // the next steps would bring the ball back to the old one.
    ball->transform().SetPosition({7, 0.5f, -3});
    Steps(10);
    EXPECT_NEAR(ball->transform().position().x, 7.0f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().z, -3.0f, 1e-3f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, MovePositionCarriesAKinematicBodyThatPushesWhatIsInTheWay) {
    Floor();
    BoxCollider* pusher = Box("Pusher", {-2, 0.5f, 0}, {1, 1, 1});
    Body(pusher)->isKinematic = true;
    BoxCollider* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Body(crate);
    for (int i = 0; i < 50; ++i) {
        // The target is taken from the present pose, so each call needs a step after it before the
        // next. Fifty moves of 0.05 carry the pusher from -2 to 0.5.
        pusher->GetComponent<Rigidbody>()->MovePosition(pusher->transform().position() +
                                                        Vector3{0.05f, 0, 0});
        Steps(1);
    }
    EXPECT_NEAR(pusher->transform().position().x, 0.5f, 1e-4f);
    // The pusher's front ends at x = 1, which puts a crate pushed ahead of it at about 1.5.
    EXPECT_GT(crate->transform().position().x, 1.3f);
}

TEST_F(RigidbodyTest, ContinuousDetectionStopsAFastSphereThatDiscreteStepsLetThrough) {
    for (auto mode : {CollisionDetectionMode::Discrete, CollisionDetectionMode::Continuous}) {
        TestWorld w;
        GameObject* wall = w.CreateObject("Wall");
        wall->transform().SetPosition({0, 0, 5});
        wall->AddComponent<BoxCollider>()->size = {10, 10, 0.1f};
        GameObject* bullet = w.CreateObject("Bullet");
        bullet->AddComponent<SphereCollider>()->radius = 0.1f;
        auto* rb = bullet->AddComponent<Rigidbody>();
        rb->useGravity = false;
        rb->collisionDetectionMode = mode;
        // 300 m/s is 6 m in one step: the sphere goes from z = 0 to 6 and is not in touch with the
        // thin wall at 5 at either end.
        rb->SetVelocity({0, 0, 300});
        w.Step(0.1);
        const bool through = bullet->transform().position().z > 5;
        EXPECT_EQ(through, mode == CollisionDetectionMode::Discrete);
    }
}

TEST_F(RigidbodyTest, AVelocitySetWhileTheSceneIsBuiltIsKept) {
    world.scenes.Register("Range", 1, [](Scene& scene) {
        GameObject* go = scene.CreateObject("Arrow");
        go->AddComponent<SphereCollider>();
        auto* body = go->AddComponent<Rigidbody>();
        body->useGravity = false;
        // Set inside the scene's builder, before the body has seen a step, and must still be there
        // when stepping begins.
        body->SetVelocity({0, 0, 5});
    });
    world.scenes.LoadScene(1);
    world.Step(1.0);
    GameObject* arrow = world.Find("Arrow");
    ASSERT_NE(arrow, nullptr);
    // One second at 5 m/s. The tolerance leaves room for one step's travel, 0.1 m.
    EXPECT_NEAR(arrow->transform().position().z, 5.0f, 0.15f);
}

TEST_F(RigidbodyTest, DragSlowsABodyAndGravityCanBeSwitchedOff) {
    SphereCollider* ball = Sphere("Ball", {0, 0, 0}, 0.5f);
    Rigidbody* body = Body(ball);
    body->useGravity = false;
    // Each step divides the speed by 1.02, which brings 10 m/s down to about 3.7 after fifty.
    body->drag = 1;
    body->SetVelocity({10, 0, 0});
    Steps(50);
    // One second of drag 1: v / (1 + 0.02)^50.
    EXPECT_NEAR(body->velocity().x, 10.0f / std::pow(1.02f, 50.0f), 0.05f);
    EXPECT_EQ(ball->transform().position().y, 0.0f);
}

TEST_F(RigidbodyTest, RemovingABodyLeavesItsColliderStaticWhereItStood) {
    Floor();
    BoxCollider* crate = Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    Rigidbody* body = Body(crate);
    Steps(20);
    // Only the body component goes. The object and its collider stay in the world.
    world.Destroy(body);
    Steps(20);
    EXPECT_EQ(crate->attachedRigidbody(), nullptr);
    // Now part of the scenery: a ball dropped on it rests on its top.
    SphereCollider* ball = Sphere("Ball", {0, 3, 0}, 0.5f);
    Body(ball);
    Steps(100);
    // The crate's top is at y = 1 and the ball's radius is 0.5.
    EXPECT_NEAR(ball->transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, BodiesInsideOtherBodiesKeepTheirOwnSimulatedPoses) {
    // Three bones of a ragdoll, the innermost body made first so none is written last by chance.
    GameObject* hips = Object("Hips", {0, 3, 0});
    GameObject* thigh = Object("Thigh", {2, 3, 0}, hips);
    GameObject* shin = Object("Shin", {4, 3, 0}, thigh);
    std::vector<Rigidbody*> bodies;
    // Fills the list as shin, thigh, hips, so index 0 below is the shin and index 2 the hips.
    for (GameObject* bone : {shin, thigh, hips}) {
        bone->AddComponent<SphereCollider>();
        bodies.push_back(bone->AddComponent<Rigidbody>());
    }
    // Parent and child are sent opposite ways. Moving the hips' transform also carries the thigh
    // and shin below it, so each bone has to end at its own body's pose whatever its parent did.
    bodies[2]->SetVelocity({0, 0, 3});
    bodies[1]->SetVelocity({0, 0, -3});
    Steps(10);
    for (Rigidbody* body : bodies)
        EXPECT_LT(Vector3::Distance(body->transform().position(), body->position()), 1e-4f)
            << body->gameObject().name();
    EXPECT_NEAR(bodies[0]->position().z, 0.0f, 1e-4f); // the others' pushes are not the shin's
}

TEST_F(RigidbodyTest, CollidersOnChildrenShapeTheirParentsBody) {
    Floor();
    GameObject* table = Object("Table", {0, 2, 0});
    // The table has no collider of its own. Its shape is made up of the two legs.
    table->AddComponent<Rigidbody>();
    BoxCollider* left = Box("Left", {-1, 2, 0}, {0.2f, 1, 0.2f}, table);
    BoxCollider* right = Box("Right", {1, 2, 0}, {0.2f, 1, 0.2f}, table);
    // Placed on the leg and not on the table, so the child's own object must receive the callback.
    Recorder* leftLog = Record(left);
    Steps(150);
    // Both legs stand on the floor: the table rests at half a leg's height.
    EXPECT_NEAR(table->transform().position().y, 0.5f, 0.03f);
    // The legs are parts of one rigid shape, so their distance stays as built.
    EXPECT_NEAR(right->transform().position().x - left->transform().position().x, 2.0f, 1e-3f);
    EXPECT_EQ(left->attachedRigidbody(), table->GetComponent<Rigidbody>());
    EXPECT_EQ(leftLog->Count("Enter Floor"), 1);
}

// Alike primitives share one Bullet shape: resizing one must build it its own, and leave its
// twins, and the colliders made after it, at the size they ask for.
TEST_F(RigidbodyTest, ResizingOneOfAlikeCollidersLeavesTheOthersTheirSize) {
    Floor();
    BoxCollider* grown = Box("Grown", {-3, 0.5f, 0}, {1, 1, 1});
    BoxCollider* twin = Box("Twin", {3, 0.5f, 0}, {1, 1, 1});
    SphereCollider* ball = Sphere("Ball", {0, 0.5f, 3}, 0.5f);
    // The list type is spelled out because box and sphere pointers differ and no common type would
    // be deduced.
    for (Collider* c : std::initializer_list<Collider*>{grown, twin, ball}) Body(c);
    Steps(20);
    // Grown in place while resting, the box reaches down to y = -1 and has to be pushed up out of
    // the floor until its centre is at 1.5.
    grown->size = {3, 3, 3};
    Steps(60);
    // Made with the size the grown box began with, so it must not pick up the enlarged shape.
    BoxCollider* late = Box("Late", {0, 0.5f, -3}, {1, 1, 1});
    Body(late);
    Steps(60);
    EXPECT_NEAR(grown->transform().position().y, 1.5f, 0.03f);
    EXPECT_NEAR(twin->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(late->transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.03f);
}

} // namespace
} // namespace physics_test
