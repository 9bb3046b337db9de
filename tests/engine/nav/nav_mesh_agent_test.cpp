/*
 * Walks agents over small navigation meshes in a stepped world and checks their paths, distances,
 * stops, warnings and behaviour across rebuilds. The Arena fixture builds a floor with a box on
 * it; tests then spawn agents, give them commands and step the world. A new destination stays
 * pending until a frame has run, so path properties are read after a step. Agents need a built
 * mesh before they accept a destination, and the recent log is cleared wherever warnings are
 * counted or ruled out.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation_system.h"
#include "engine/scene/test_world.h"

using namespace engine;
using namespace engine::nav;

namespace {

// Distance on the ground plane. Height is left out, so an agent lifted by its offset or by the
// mesh still counts as being at its goal.
float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The arrival test game code uses.
bool Arrived(const NavMeshAgent& a) {
    // A pending request has to be ruled out first, since the remaining distance does not yet
    // describe the new route. Being within stoppingDistance is not enough either: an agent with a
    // path must also have come to rest. Without a path, velocity is not asked.
    return !a.pathPending() && a.remainingDistance() <= a.stoppingDistance &&
           (!a.hasPath() || a.velocity() == Vector3::Zero());
}

// A 40 x 40 floor with a 6 x 6 box in the middle, built from scene components.
struct Arena : ::testing::Test {
    TestWorld world;
    NavigationSystem& nav = world.System<NavigationSystem>();

    void SetUp() override {
        world.CreateObject("Ground")->AddComponent<NavMeshSurface>()->size = {40, 0, 40};
        GameObject* box = world.CreateObject("Box");
        // A box 1 m high centred at 0.5 stands on the floor and covers -3 to 3 in x and z.
        box->transform().SetPosition({0, 0.5f, 0});
        box->AddComponent<NavMeshObstacle>()->size = {6, 1, 6};
        // Build works from the components present at this moment, so floor and box have to exist
        // by now. Obstacles added later need another Build.
        ASSERT_TRUE(nav.Build());
        // Drops whatever the setup logged, so that tests can count their own warnings.
        Log::ClearRecent();
    }

    NavMeshAgent* Spawn(Vector3 at, const std::string& name = "Bot") {
        GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(at);
        // Added after the position is set, because an agent looks for the mesh around its
        // transform when it is enabled. Added first, it would look wherever a new object starts.
        return go->AddComponent<NavMeshAgent>();
    }

    // Steps frame by frame until the agent has arrived, checking each frame.
    bool WalkUntilArrived(
        NavMeshAgent& agent, double limitSeconds, const std::function<void()>& everyFrame = [] {}) {
        return world.StepUntil(
            [&] {
                // Runs before the arrival check, so the frame of arrival is examined too.
                everyFrame();
                return Arrived(agent);
            },
            limitSeconds);
    }
};

} // namespace

TEST_F(Arena, AgentWalksRoundTheBoxMeasuringTheRemainingDistanceAlongThePath) {
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_FALSE(Arrived(*agent));
    world.Frame();
    ASSERT_FALSE(agent->pathPending());
    ASSERT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Complete);
    const float straight = Vector3::Distance(agent->nextPosition(), {10, 0, 0});
    // The box blocks the straight 20 m. Keeping the 0.5 m agent radius away from it, the way round
    // is about 7.4 + 7 + 7.4 = 21.8 m, so a distance measured along the path is at least 1.5 m
    // longer.
    EXPECT_GT(agent->remainingDistance(), straight + 1.5f);

    float last = agent->remainingDistance();
    bool crossedTheBox = false, grew = false;
    ASSERT_TRUE(WalkUntilArrived(*agent, 15, [&] {
        const Vector3 p = agent->transform().position();
        // The flags gather over the whole walk and are checked once at the end, so a fault is
        // reported once and not on every frame.
        crossedTheBox |= std::abs(p.x) < 3 && std::abs(p.z) < 3;
        // A millimetre of slack keeps rounding from counting as growth.
        grew |= agent->remainingDistance() > last + 1e-3f;
        last = agent->remainingDistance();
    }));
    EXPECT_FALSE(crossedTheBox);
    EXPECT_FALSE(grew);
    EXPECT_LT(Flat(agent->transform().position(), {10, 0, 0}), 0.1f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    // Arriving does not drop the path, which is why Arrived has to look at the velocity as well.
    EXPECT_TRUE(agent->hasPath());

    // Arrived agents stay put.
    const Vector3 rest = agent->transform().position();
    world.Step(1.0);
    EXPECT_EQ(agent->transform().position(), rest);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

TEST_F(Arena, StoppingHoldsTheAgentWithZeroVelocityAndResumingWalksOn) {
    NavMeshAgent* agent = Spawn({-15, 0, 10});
    agent->SetDestination({15, 0, 10});
    world.Step(1.0);
    ASSERT_GT(agent->velocity().Magnitude(), 2.0f);

    agent->SetStopped(true);
    EXPECT_TRUE(agent->isStopped());
    // Reads zero straight after the call, before any frame has run.
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    const Vector3 held = agent->transform().position();
    const float remaining = agent->remainingDistance();
    world.Step(1.0);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), held), 1e-4f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_NEAR(agent->remainingDistance(), remaining, 1e-3f);
    // A held agent stands still but is not at its goal: the remaining distance is kept, so it
    // stays above stoppingDistance.
    EXPECT_FALSE(Arrived(*agent));

    agent->SetStopped(false);
    world.Step(0.5);
    EXPECT_GT(agent->velocity().Magnitude(), 1.0f);
    ASSERT_TRUE(WalkUntilArrived(*agent, 15));
    EXPECT_LT(Flat(agent->transform().position(), {15, 0, 10}), 0.1f);
}

// A bot that sprints when it is seen and walks again when it is hidden.
TEST_F(Arena, ASpeedChangedOnTheWayTakesEffectOnTheSameWalk) {
    NavMeshAgent* agent = Spawn({-18, 0, 12});
    agent->SetDestination({18, 0, 12});
    world.Step(1.0);
    ASSERT_NEAR(agent->velocity().Magnitude(), 3.5f, 0.05f);

    // Tries a faster, a slower and the starting speed. The largest change, 7 to 1, takes 6 / 8 =
    // 0.75 s, which fits in the one second allowed below.
    for (float speed : {7.0f, 1.0f, 3.5f}) {
        SCOPED_TRACE(speed);
        agent->speed = speed;
        world.Step(1.0); // time to speed up or brake at 8 m/s2
        EXPECT_NEAR(agent->velocity().Magnitude(), speed, 0.05f);
        const Vector3 before = agent->transform().position();
        world.Step(0.5);
        // At a steady speed half a second covers half the speed in metres, 3.5 m at 7 m/s. This
        // checks the ground really covered, not just the reported velocity.
        EXPECT_NEAR(Flat(agent->transform().position(), before), speed * 0.5f, 0.05f);
        EXPECT_TRUE(agent->hasPath());
    }
    ASSERT_TRUE(WalkUntilArrived(*agent, 15));
    EXPECT_LT(Flat(agent->transform().position(), {18, 0, 12}), 0.1f);
}

TEST_F(Arena, StoppingDistanceEndsTheWalkThatFarShort) {
    NavMeshAgent* agent = Spawn({-15, 0, 10});
    agent->stoppingDistance = 2.0f;
    agent->SetDestination({15, 0, 10});
    ASSERT_TRUE(WalkUntilArrived(*agent, 15));
    EXPECT_NEAR(Flat(agent->transform().position(), {15, 0, 10}), 2.0f, 0.1f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

TEST_F(Arena, DestinationOffTheMeshSnapsWhenNearAndFailsWhenFar) {
    NavMeshAgent* agent = Spawn({10, 0, 10});
    ASSERT_TRUE(agent->SetDestination({20.5f, 0, 10})); // beyond the floor's edge
    EXPECT_NEAR(agent->destination().x, 19.5f, 0.25f);  // the edge, less the agent radius
    ASSERT_TRUE(WalkUntilArrived(*agent, 10));
    EXPECT_LT(Flat(agent->transform().position(), agent->destination()), 0.1f);

    // A failed request keeps the current path.
    ASSERT_TRUE(agent->SetDestination({-10, 0, 10}));
    const Vector3 kept = agent->destination();
    // Three ways to miss the mesh: 10 m beyond the floor's edge, the middle of the box, and 8 m
    // above the floor.
    for (Vector3 far : {Vector3{30, 0, 10}, Vector3{0, 0, 0}, Vector3{-10, 8, 10}}) {
        EXPECT_FALSE(agent->SetDestination(far));
        EXPECT_EQ(agent->destination(), kept);
    }
    world.Frame();
    EXPECT_TRUE(agent->hasPath());
}

TEST_F(Arena, ADestinationOnAnUnreachableIslandEndsOnAPartialPathAsArrived) {
    NavMeshBuildInput input;
    input.AddPlane({-10, 0, 0}, {20, 20});
    input.AddPlane({12, 0, 0}, {10, 20});
    // Replaces the fixture's mesh with two separate floors. The first spans x from -20 to 0 and
    // the second from 7 to 17, so nothing bridges the 7 m between them.
    ASSERT_TRUE(nav.Build(input));
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    ASSERT_TRUE(agent->SetDestination({12, 0, 0}));
    world.Frame();
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::Partial);
    // The first floor's walkable edge is at -0.5, one agent radius in, which is 9.5 m from the
    // start at -10.
    EXPECT_NEAR(agent->remainingDistance(), 9.5f, 0.3f); // to the near edge, not the island
    // The end of a partial path counts as arrival, so game code that waits for Arrived does not
    // hang. It has to read pathStatus to learn that the goal was missed.
    ASSERT_TRUE(WalkUntilArrived(*agent, 10));
    EXPECT_NEAR(agent->transform().position().x, -0.5f, 0.3f);
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
}

TEST_F(Arena, CommandsToADisabledAgentWarnAndDoNothing) {
    struct Case {
        const char* command;
        std::function<void(NavMeshAgent&)> call;
    };
    const Case cases[] = {
        {"SetDestination",
         [](NavMeshAgent& a) {
             EXPECT_FALSE(a.SetDestination({10, 0, -10}));
         }},
        {"SetStopped(true)", [](NavMeshAgent& a) { a.SetStopped(true); }},
        {"ResetPath", [](NavMeshAgent& a) { a.ResetPath(); }},
        {"Warp",
         [](NavMeshAgent& a) {
             EXPECT_FALSE(a.Warp({10, 0, -10}));
         }},
    };
    for (const Case& c : cases) {
        // An agent can be off in two ways, through its own switch or through its object's, and
        // both must refuse commands alike.
        for (bool viaObject : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + (viaObject ? ", object inactive" : ", agent disabled"));
            NavMeshAgent* agent = Spawn({-15, 0, -10});
            agent->SetDestination({15, 0, -10});
            world.Step(0.5);
            if (viaObject)
                agent->gameObject().SetActive(false);
            else
                agent->SetEnabled(false);
            const Vector3 at = agent->transform().position();
            // Cleared after the switch-off, so that the count of one below covers the command
            // alone.
            Log::ClearRecent();
            c.call(*agent);
            EXPECT_TRUE(Log::RecentContains(std::string(c.command) + " ignored, the agent is disabled"));
            EXPECT_EQ(Log::Recent().size(), 1u);
            world.Step(0.5);
            EXPECT_EQ(agent->transform().position(), at);
            // SetStopped(true) must not be remembered for later: a refused command leaves no trace
            // in the agent's state.
            EXPECT_FALSE(agent->isStopped());
            EXPECT_FALSE(agent->hasPath());
            EXPECT_EQ(agent->velocity(), Vector3::Zero());
            world.Destroy(&agent->gameObject());
            world.Frame();
        }
    }
}

TEST_F(Arena, EnablingOffTheMeshSnapsWhenNearAndLeavesTheAgentInertWhenFar) {
    NavMeshAgent* agent = Spawn({10, 0, 10});
    agent->SetEnabled(false);
    agent->transform().SetPosition({20.4f, 0, 10}); // just past the edge
    agent->SetEnabled(true);
    // The walkable edge at 19.5 is 0.9 m from 20.4, within the 1 m search, so the agent is moved
    // there without a warning. From 25 it is 5.5 m away, and the second try fails.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(agent->transform().position().x, 19.5f, 0.25f);
    EXPECT_TRUE(Log::Recent().empty());

    agent->SetEnabled(false);
    agent->transform().SetPosition({25, 0, 10});
    agent->SetEnabled(true);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_TRUE(Log::RecentContains("no navigation mesh within 1 m of (25, 0, 10); the agent stays inert"));
    EXPECT_EQ(agent->transform().position(), (Vector3{25, 0, 10}));
    Log::ClearRecent();
    EXPECT_FALSE(agent->SetDestination({0, 0, 10}));
    EXPECT_TRUE(Log::RecentContains("SetDestination ignored, the agent is not on a navigation mesh"));
    world.Step(1.0);
    EXPECT_EQ(agent->transform().position(), (Vector3{25, 0, 10}));
    EXPECT_EQ(agent->velocity(), Vector3::Zero());
    // Zero here does not mean arrival. An inert agent has no path to measure, so callers need
    // isOnNavMesh to tell the two apart.
    EXPECT_EQ(agent->remainingDistance(), 0.0f);

    // Warp is how an inert agent gets back.
    EXPECT_TRUE(agent->Warp({10, 0, 10}));
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({0, 0, 10}));
}

TEST_F(Arena, AgentsEnabledBeforeTheFirstBuildWaitForItQuietly) {
    // A second world is needed because the fixture's own already has a mesh.
    TestWorld fresh;
    auto& freshNav = fresh.System<NavigationSystem>();
    GameObject* go = fresh.CreateObject("Early");
    go->transform().SetPosition({5, 0, 5});
    auto* agent = go->AddComponent<NavMeshAgent>();
    fresh.CreateObject("Ground")->AddComponent<NavMeshSurface>()->size = {40, 0, 40};
    // Being off the mesh is no fault while none has been built, so no warning is logged.
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(Log::RecentContains("NavMeshAgent"));
    ASSERT_TRUE(freshNav.Build());
    // Build itself places the waiting agents; no frame runs in between.
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_TRUE(agent->SetDestination({-5, 0, -5}));
}

TEST(NavigationSystem, ASceneBuilderBuildsItsMeshBeforeItsAgentsAwaken) {
    Log::ClearRecent();
    TestWorld world;
    world.scenes.Register("Level", 1, [&](Scene& scene) {
        scene.CreateObject("Ground")->AddComponent<NavMeshSurface>()->size = {20, 0, 20};
        GameObject* bot = scene.CreateObject("Bot");
        bot->transform().SetPosition({-5, 0, 0});
        bot->AddComponent<NavMeshAgent>();
        // Called inside the builder, once the ground exists. The agent then finds a mesh when it
        // awakens and has nothing to warn about.
        EXPECT_TRUE(world.System<NavigationSystem>().Build());
    });
    world.scenes.LoadScene(1);
    world.Frame();
    auto* agent = world.FindObjectOfType<NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_FALSE(Log::RecentContains("NavMeshAgent"));
    EXPECT_TRUE(agent->SetDestination({5, 0, 0}));
    world.Frame();
    // Nothing stands in the way, so the next corner to steer for is the destination itself.
    EXPECT_NEAR(agent->steeringTarget().x, 5.0f, 0.01f);
}

TEST_F(Arena, TimeScaleZeroFreezesAgents) {
    NavMeshAgent* agent = Spawn({-15, 0, 10});
    agent->SetDestination({15, 0, 10});
    world.Step(0.5);
    const Vector3 at = agent->transform().position();
    world.clock.timeScale = 0.0f;
    // Frames still run here, but no game time passes, so the position must be exactly the same.
    world.Step(1.0);
    EXPECT_EQ(agent->transform().position(), at);
    world.clock.timeScale = 1.0f;
    world.Step(0.5);
    // At 3.5 m/s half a second covers up to 1.75 m, so more than 1 m shows that the walk went on
    // without a new command.
    EXPECT_GT(agent->transform().position().x, at.x + 1.0f);
}

TEST_F(Arena, TheTransformFollowsWithItsBaseOffsetAndTurnsTowardsTheWalk) {
    NavMeshAgent* agent = Spawn({-15, 1, 10});
    agent->baseOffset = 1.0f;
    agent->SetDestination({15, 0, 10});
    world.Step(2.0);
    const Vector3 p = agent->transform().position();
    // The offset lifts the transform only; nextPosition stays on the mesh.
    EXPECT_NEAR(p.y, agent->nextPosition().y + 1.0f, 1e-4f);
    EXPECT_NEAR(p.x, agent->nextPosition().x, 1e-4f);
    EXPECT_GT(agent->transform().forward().x, 0.99f);

    agent->updatePosition = false;
    world.Step(0.5);
    // With updatePosition off the agent walks on in the simulation, as nextPosition shows, while
    // the transform is left to the caller.
    EXPECT_EQ(agent->transform().position(), p);
    EXPECT_GT(agent->nextPosition().x, p.x + 1.0f);
}

TEST_F(Arena, MovingTheTransformPlacesTheAgentThereAndItWalksOn) {
    NavMeshAgent* agent = Spawn({-15, 0, 10});
    agent->SetDestination({15, 0, 10});
    world.Step(0.5);
    // Moved directly, without Warp. The next frame takes the new place over as the agent's own and
    // keeps the destination, so the rest of the walk starts from the other side of the floor.
    agent->transform().SetPosition({5, 0, -10});
    world.Frame();
    EXPECT_LT(Flat(agent->nextPosition(), {5, 0, -10}), 0.2f);
    ASSERT_TRUE(WalkUntilArrived(*agent, 15));
    EXPECT_LT(Flat(agent->transform().position(), {15, 0, 10}), 0.1f);
}

TEST_F(Arena, SettingTheSameDestinationEveryFrameKeepsThePath) {
    NavMeshAgent* agent = Spawn({-10, 0, 0});
    int pendingFrames = 0;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            agent->SetDestination({10, 0, 0});
            pendingFrames += agent->pathPending();
            return Arrived(*agent);
        },
        15));
    // Only the first request is pending. If a repeated destination started a new search, the path
    // would be pending after each call and Arrived could not become true.
    EXPECT_EQ(pendingFrames, 1);
}

TEST_F(Arena, RebuildingKeepsDestinationsAndRoutesRoundNewObstacles) {
    NavMeshAgent* agent = Spawn({-15, 0, 10});
    agent->SetDestination({15, 0, 10});
    world.Step(0.5);
    GameObject* wall = world.CreateObject("Wall");
    // The wall covers z from 7 to 17 and lies across the straight walk at z 10. The floor reaches
    // to 20 on both sides, so there is a way round.
    wall->transform().SetPosition({0, 1, 12});
    wall->AddComponent<NavMeshObstacle>()->size = {1, 2, 10};
    GameObject* ignored = world.CreateObject("Ghost");
    ignored->transform().SetPosition({10, 1, 10});
    // This one stands on the route near the goal. With carve off it is left out of the mesh and
    // must not turn the agent aside.
    ignored->AddComponent<NavMeshObstacle>()->carve = false;
    // Rebuilt in mid-walk: the agent has to be put on the new mesh and sent on to its old
    // destination.
    ASSERT_TRUE(nav.Build());
    ASSERT_TRUE(agent->isOnNavMesh());
    bool crossedTheWall = false;
    ASSERT_TRUE(WalkUntilArrived(*agent, 20, [&] {
        const Vector3 p = agent->transform().position();
        // The wall's own footprint, without the agent radius.
        crossedTheWall |= std::abs(p.x) < 0.5f && p.z > 7 && p.z < 17;
    }));
    EXPECT_FALSE(crossedTheWall);
    EXPECT_LT(Flat(agent->transform().position(), {15, 0, 10}), 0.1f);
}

TEST_F(Arena, TheCrowdGrowsPastItsFirstCapacityAndSurvivesDestroyedAgents) {
    std::vector<NavMeshAgent*> agents;
    // Eight rows of ten, 1.2 m apart; i / 10 is a whole-number division and gives the row. The
    // last one, 79, starts at x -7.2 and z -9.6, clear of the box.
    for (int i = 0; i < 80; ++i) {
        agents.push_back(
            Spawn({-18.0f + (i % 10) * 1.2f, 0, -18.0f + (i / 10) * 1.2f}, "Bot" + std::to_string(i)));
        ASSERT_TRUE(agents.back()->isOnNavMesh());
    }
    // 24 m further along z ends between 6 and 14.4, still on the floor.
    for (auto* a : agents) a->SetDestination(a->transform().position() + Vector3{0, 0, 24});
    world.Step(0.5);
    // The vector keeps both pointers after this, so entries 3 and 70 must not be used below.
    world.Destroy(&agents[3]->gameObject());
    world.Destroy(&agents[70]->gameObject());
    world.Step(1.0);
    EXPECT_EQ(nav.agentCount(), 78);
    // Samples the first, a middle and the last agent. Each must be more than 1 m beyond the row it
    // started in, so the survivors kept walking.
    for (int i : {0, 40, 79}) EXPECT_GT(agents[i]->transform().position().z, -18.0f + (i / 10) * 1.2f + 1.0f);
}
