/*
 * Builds navigation meshes from planes, boxes and ramps and checks what they answer: nearest
 * points, paths, random points, and the refusal of unusable input. Several tests query one shared
 * arena that is built on first use, while the path-end, slope and refusal tests build their own
 * meshes. Expected positions allow for a margin at the borders: the mesh stops about 0.5 m short
 * of floor edges and obstacles, so the 40 m floor ends near 19.5 and the hole round the box begins
 * near 3.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"

using namespace engine;
using namespace engine::nav;

namespace {

// A 40 x 40 floor with a 6 x 6 box in the middle.
NavMeshBuildInput PlaneWithBox() {
    NavMeshBuildInput input;
    input.AddPlane({0, 0, 0}, {40, 40});
    input.AddObstacle({{0, 0.5f, 0}, {6, 1, 6}, {}});
    return input;
}

const NavMesh& Arena() {
    // Built once, on the first call, then shared; the const reference keeps one test from altering
    // the mesh under another.
    static const std::optional<NavMesh> mesh = NavMesh::Build(PlaneWithBox());
    return *mesh;
}

// Height is ignored and the comparison is strict, so a point exactly on a side counts as outside.
// A larger half also covers the margin round the box.
bool InsideBox(Vector3 p, float half = 3.0f) {
    return std::abs(p.x) < half && std::abs(p.z) < half;
}

float Flat(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

} // namespace

TEST(NavMesh, BuildsAFloorWithAHoleWhereTheBoxStands) {
    ASSERT_GT(Arena().polygonCount(), 1);
    EXPECT_TRUE(Arena().SamplePosition({10, 0, 10}, 0.2f));
    // The hole keeps the agent radius clear of the box as well.
    EXPECT_FALSE(Arena().SamplePosition({3.3f, 0, 0}, 0.1f));
    // With the walkable edge near x = 3.5, a 0.1 m search from 3.3 reaches only 3.4 and misses,
    // while 3.7 is already on the mesh.
    EXPECT_TRUE(Arena().SamplePosition({3.7f, 0, 0}, 0.1f));
}

TEST(NavMesh, SamplePositionFindsTheNearestWalkablePointWithinTheRadius) {
    struct Case {
        const char* what;
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;
    };
    // From (0, 0, 1) the nearest edge of the hole is 3.5 - 1 = 2.5 m away, so a radius of 3 finds
    // it and 2 does not. The diagonal point is 21.2 - 19.5 = 1.7 m past the corner on each axis,
    // within 2.2, but 1.7 * sqrt(2) = 2.4 m away in a straight line.
    const Case cases[] = {
        {"above the floor", {5, 1, 5}, 2, true, {5, 0, 5}},
        {"beside the floor's edge", {21, 0, 0}, 2, true, {19.5f, 0, 0}},
        {"inside the box, radius reaching its edge", {0, 0, 1}, 3, true, {0, 0, 3.5f}},
        {"inside the box, radius too short", {0, 0, 1}, 2, false, {}},
        {"far away", {100, 0, 0}, 5, false, {}},
        // The nearest point lies inside the search box but outside the sphere.
        {"diagonally off a corner", {21.2f, 0, 21.2f}, 2.2f, false, {}},
        {"a negative radius", {5, 0, 5}, -1, false, {}},
        {"not a number", {NAN, 0, 0}, 5, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto hit = Arena().SamplePosition(c.point, c.maxDistance);
        ASSERT_EQ(hit.has_value(), c.found);
        if (!hit) continue;
        EXPECT_NEAR(hit->position.x, c.expected.x, 0.2f);
        EXPECT_NEAR(hit->position.y, c.expected.y, 0.15f);
        EXPECT_NEAR(hit->position.z, c.expected.z, 0.2f);
        EXPECT_NEAR(hit->distance, Vector3::Distance(c.point, hit->position), 1e-4f);
        EXPECT_LE(hit->distance, c.maxDistance);
    }
}

TEST(NavMesh, PathRoundTheBoxIsLongerThanTheStraightLineAndNeverCrossesIt) {
    const NavMeshPath path = Arena().CalculatePath({-10, 0, 0}, {10, 0, 0});
    ASSERT_EQ(path.status, NavMeshPathStatus::Complete);
    ASSERT_GE(path.corners.size(), 3u);
    // The shortest way bends at two corners of the hole: 7.4 m to (-3.5, 3.5), 7 m along the box
    // and 7.4 m on to the goal, about 21.8 m against 20 m straight.
    EXPECT_GT(path.Length(), 21.0f);
    EXPECT_LT(path.Length(), 23.0f);
    EXPECT_NEAR(path.corners.back().x, 10.0f, 0.01f);
    // Points along each segment are tested too, because two corners clear of the box can still be
    // joined by a line that cuts it.
    for (std::size_t i = 1; i < path.corners.size(); ++i)
        for (float t = 0; t <= 1.0f; t += 0.05f)
            EXPECT_FALSE(InsideBox(Vector3::Lerp(path.corners[i - 1], path.corners[i], t)));
}

TEST(NavMesh, PathEndsArePartialOrInvalidWhenTheyCannotBeReached) {
    NavMeshBuildInput input;
    // The first floor spans x from -20 to 0 and the second from 7 to 17, so nothing walkable joins
    // them.
    input.AddPlane({-10, 0, 0}, {20, 20});
    input.AddPlane({12, 0, 0}, {10, 20}); // an island five metres off
    const auto mesh = NavMesh::Build(input);
    ASSERT_TRUE(mesh);

    const NavMeshPath partial = mesh->CalculatePath({-10, 0, 0}, {12, 0, 0});
    EXPECT_EQ(partial.status, NavMeshPathStatus::Partial);
    ASSERT_FALSE(partial.corners.empty());
    EXPECT_NEAR(partial.corners.back().x, -0.5f, 0.2f); // the island-side edge, less the radius

    // An end with no mesh near it makes the whole path Invalid; Partial is for two ends that are
    // both on the mesh but not connected.
    EXPECT_EQ(mesh->CalculatePath({-10, 0, 0}, {40, 0, 0}).status, NavMeshPathStatus::Invalid);
    EXPECT_EQ(mesh->CalculatePath({-40, 0, 0}, {-10, 0, 0}).status, NavMeshPathStatus::Invalid);
    EXPECT_TRUE(mesh->CalculatePath({-40, 0, 0}, {-10, 0, 0}).corners.empty());
}

TEST(NavMesh, SlopeAndStepLimitsDecideWhatCanBeClimbed) {
    struct Case {
        const char* what;
        float rampDegrees; // 0: a plain step instead of a ramp
        float rise;
        NavMeshPathStatus expected;
    };
    const Case cases[] = {
        {"a 30 degree ramp", 30, 2.0f, NavMeshPathStatus::Complete},
        {"a 60 degree ramp", 60, 2.0f, NavMeshPathStatus::Partial},
        {"a 0.3 m step", 0, 0.3f, NavMeshPathStatus::Complete},
        {"a 0.8 m step", 0, 0.8f, NavMeshPathStatus::Partial},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NavMeshBuildInput input;
        input.AddPlane({-5, 0, 0}, {10, 10});
        // Without a ramp this stays 0, so the upper box begins right at the floor's edge and its
        // side is the step.
        float run = 0;
        if (c.rampDegrees > 0) {
            // The horizontal length that gives the wanted angle: a 2 m rise needs 3.46 m at 30
            // degrees and 1.15 m at 60.
            run = c.rise / std::tan(c.rampDegrees * DEG2RAD);
            const Vector3 a{0, 0, -5}, b{0, 0, 5}, e{run, c.rise, 5}, d{run, c.rise, -5};
            input.AddTriangle(a, b, e);
            input.AddTriangle(a, e, d);
        }
        // The upper level: a box whose top is the floor up there.
        input.AddBox({{run + 5, c.rise * 0.5f, 0}, {10, c.rise, 10}, {}});
        const auto mesh = NavMesh::Build(input);
        ASSERT_TRUE(mesh);
        const NavMeshPath path = mesh->CalculatePath({-5, 0, 0}, {run + 5, c.rise, 0});
        EXPECT_EQ(path.status, c.expected);
    }
}

TEST(NavMesh, BuildRefusesInputWithNothingToWalkOnAndSaysWhy) {
    struct Case {
        const char* what;
        NavMeshBuildInput input;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"no triangles", {}, "no walkable triangles"});
    {
        NavMeshBuildInput wall;
        wall.AddPlane({0, 0, 0}, {10, 10}, Quaternion::Euler(80, 0, 0));
        cases.push_back({"only a steep wall", wall, "walkable"});
    }
    {
        NavMeshBuildInput ledge;
        // Keeping 0.5 m clear of the edges on both sides leaves nothing of a ledge 0.5 m wide.
        ledge.AddPlane({0, 0, 0}, {0.5f, 0.5f});
        cases.push_back({"a ledge narrower than the agent", ledge, "walkable"});
    }
    {
        NavMeshBuildInput bad;
        bad.AddPlane({0, 0, 0}, {10, 10});
        // Three indices are added so that they still form a whole triangle and only the range of
        // the first is wrong.
        bad.indices.push_back(99);
        bad.indices.push_back(0);
        bad.indices.push_back(1);
        cases.push_back({"an index past the vertices", bad, "index"});
    }
    {
        // The same geometry builds for the arena, so the refusal can come only from the changed
        // setting.
        NavMeshBuildInput tiny = PlaneWithBox();
        tiny.settings.cellSize = 0;
        cases.push_back({"a zero cell size", tiny, "out of range"});
    }
    {
        NavMeshBuildInput tall;
        tall.AddPlane({0, 0, 0}, {10, 10});
        tall.AddPlane({0, 2000, 0}, {10, 10});
        cases.push_back({"a level too tall for its cells", tall, "too tall"});
    }
    {
        NavMeshBuildInput huge;
        huge.AddPlane({0, 0, 0}, {100000, 100000});
        cases.push_back({"a level too large for its cells", huge, "too large"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case, or a message left by an earlier one could satisfy the checks
        // below.
        Log::ClearRecent();
        EXPECT_FALSE(NavMesh::Build(c.input));
        EXPECT_TRUE(Log::RecentContains("navigation mesh not built"));
        EXPECT_TRUE(Log::RecentContains(c.reason));
    }
}

TEST(NavMesh, TheSameSeedGivesTheSameRandomPointsAllOnTheMesh) {
    auto draw = [](std::uint64_t seed) {
        Random random(seed);
        std::vector<Vector3> points;
        for (int i = 0; i < 20; ++i) {
            if (auto p = Arena().FindRandomPoint(random)) points.push_back(*p);
            if (auto p = Arena().FindRandomPointInCircle({8, 0, 8}, 5, random)) points.push_back(*p);
        }
        return points;
    };
    const auto first = draw(7);
    // Two draws in each of 20 rounds: a full 40 shows that neither kind of draw came back empty.
    ASSERT_EQ(first.size(), 40u);
    EXPECT_EQ(first, draw(7));
    EXPECT_NE(first, draw(8));
    for (Vector3 p : first) {
        EXPECT_TRUE(Arena().SamplePosition(p, 0.05f));
        EXPECT_FALSE(InsideBox(p, 3.4f));
    }
}

TEST(NavMesh, RandomPointsInACircleStayInsideIt) {
    // The floor is a handful of large polygons: a polygon-based draw would land far outside.
    Random random(3);
    for (int i = 0; i < 100; ++i) {
        const auto p = Arena().FindRandomPointInCircle({12, 0, -12}, 1.5f, random);
        ASSERT_TRUE(p);
        EXPECT_LE(Flat(*p, {12, 0, -12}), 1.5f);
    }
    EXPECT_FALSE(Arena().FindRandomPointInCircle({100, 0, 100}, 5, random));
    EXPECT_FALSE(Arena().FindRandomPointInCircle({0, 0, 0}, 2, random)); // all inside the box
}
