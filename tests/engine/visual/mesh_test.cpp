/*
 * Checks that meshes keep consistent triangles and normals, and that the built-in primitives have
 * the right size and face outwards. The winding order of a triangle's corners decides which side
 * is its front, and both the normals and the outward checks rest on that. Triangle lists are
 * checked against the current vertices, so vertices are set first. The last test covers the scene
 * object built around a primitive.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/test_world.h"
#include "engine/visual/mesh.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "tests/engine/core/expect_near.h"

using namespace engine;
using namespace engine::visual;

namespace {
using engine::testing::ExpectNear;
} // namespace

TEST(Meshes, RecalculatedNormalsFollowTheWinding) {
    Mesh m;
    m.SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    // Seen from the -z side these corners run clockwise, which makes the front face point back.
    ASSERT_TRUE(m.SetTriangles({0, 1, 2, 0, 2, 3}));
    m.RecalculateNormals();
    for (const auto& n : m.normals()) ExpectNear(n, Vector3::Back());
    // Swapping the last two indices of each triangle reverses its winding, so the recalculated
    // normals flip to forward.
    ASSERT_TRUE(m.SetTriangles({0, 2, 1, 0, 3, 2}));
    m.RecalculateNormals();
    for (const auto& n : m.normals()) ExpectNear(n, Vector3::Forward());
    ExpectNear(m.bounds().size, {1, 1, 0});
}

TEST(Meshes, RefuseTrianglesThatDoNotFitTheVertices) {
    Mesh m;
    m.name = "VisionConeMesh";
    m.SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(m.SetTriangles({0, 2, 1}));
    Log::ClearRecent();
    EXPECT_FALSE(m.SetTriangles({0, 1}));
    EXPECT_TRUE(Log::RecentContains("not a multiple of 3"));
    // Three vertices allow the indices 0 to 2, so 3 and -1 are both refused.
    EXPECT_FALSE(m.SetTriangles({0, 1, 3}));
    EXPECT_FALSE(m.SetTriangles({0, -1, 2}));
    EXPECT_TRUE(Log::RecentContains("outside the 3 vertices"));
    // A refused list leaves the earlier triangles in place.
    EXPECT_EQ(m.triangles(), (std::vector<int>{0, 2, 1}));
    // One normal cannot serve three vertices; the counts must match.
    EXPECT_FALSE(m.SetNormals({{0, 1, 0}}));
    // Fewer vertices drop the triangles that would point past them.
    m.SetVertices({{0, 0, 0}, {1, 0, 0}});
    EXPECT_TRUE(m.triangles().empty());
    m.Clear();
    EXPECT_EQ(m.vertexCount(), 0);
}

// Expected sizes are full extents of the bounds, so the capsule and cylinder are 2 high and the
// plane has no height.
TEST(Meshes, PrimitivesFaceOutwardsAndHaveTheirSize) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    } cases[] = {
        {PrimitiveType::Box, {1, 1, 1}},     {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}}, {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Plane, {10, 0, 10}}, {PrimitiveType::Quad, {1, 1, 0}},
    };
    for (const auto& c : cases) {
        auto mesh = Mesh::Primitive(c.type);
        SCOPED_TRACE(mesh->name);
        ExpectNear(mesh->bounds().size, c.size, 1e-3f);
        ExpectNear(mesh->bounds().center, {0, 0, 0}, 1e-3f);
        const auto& v = mesh->vertices();
        const auto& tris = mesh->triangles();
        ASSERT_FALSE(tris.empty());
        ASSERT_EQ(tris.size() % 3, 0u);
        ASSERT_EQ(mesh->normals().size(), v.size());
        for (std::size_t i = 0; i < tris.size(); i += 3) {
            const Vector3 a = v[tris[i]], b = v[tris[i + 1]], d = v[tris[i + 2]];
            // The cross product of two edges points out of the front of the triangle, as its
            // winding defines it.
            const Vector3 face = Vector3::Cross(b - a, d - a);
            // Outward: from the nearest point of the shape's axis (flat shapes: their own normal).
            const Vector3 centroid = (a + b + d) / 3.0f;
            // This is half the length of the inner axis. A capsule 2 high gets 0.5, so centroids
            // on its round ends are measured from the points 0.5 above and below the centre. Box
            // and sphere get 0 and are measured from the centre itself.
            const float half = std::max(0.0f, c.size.y / 2 - 0.5f);
            Vector3 outward = centroid - Vector3{0, std::clamp(centroid.y, -half, half), 0};
            if (c.type == PrimitiveType::Plane) outward = Vector3::Up();
            if (c.type == PrimitiveType::Quad) outward = Vector3::Back();
            // Triangles on the cylinder's side are compared with the horizontal direction away
            // from the axis. Its caps, with centroids at y = 1 or -1, keep the direction worked
            // out above.
            if (c.type == PrimitiveType::Cylinder && std::fabs(centroid.y) < 0.99f)
                outward = {centroid.x, 0, centroid.z};
            EXPECT_GT(Vector3::Dot(face, outward), 0.0f) << "triangle " << i / 3;
            // The stored normal of the first corner must lie on the same side as the winding.
            EXPECT_GT(Vector3::Dot(mesh->normals()[tris[i]], face), 0.0f) << "triangle " << i / 3;
        }
    }
}

TEST(Meshes, CreatePrimitiveGivesAnObjectAMeshAndAMaterial) {
    TestWorld world;
    GameObject* go = CreatePrimitive(world, PrimitiveType::Cylinder, "lamp");
    ASSERT_NE(go->GetComponent<MeshFilter>(), nullptr);
    // The mesh is named after the primitive, while "lamp" was passed for the object.
    EXPECT_EQ(go->GetComponent<MeshFilter>()->mesh->name, "Cylinder");
    ASSERT_NE(go->GetComponent<MeshRenderer>()->sharedMaterial(), nullptr);
}
