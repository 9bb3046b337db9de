/*
 * Builds each primitive with MakePrimitive and checks its geometry, then checks the normals that
 * RecalculateNormals derives. The four solids share one table, which drives both the winding test
 * and the size test. Solids are judged against their own centre, while the plane and the quad,
 * which have no inside, are judged against a fixed direction. In both cases a triangle's facing is
 * the cross product of two of its edges, so the order of its three indices decides the result.
 */
#include "engine/render/mesh_data.h"

#include <gtest/gtest.h>

namespace engine::render {
namespace {

struct Extent {
    Primitive shape;
    const char* name;
    Vector3 half;
};

// Takes the middle of the bounding box, not the mean of the vertices, so a crowd of vertices in
// one place cannot pull it aside. The mesh needs at least one vertex, because the first one seeds
// both corners.
Vector3 Centroid(const MeshData& m) {
    Vector3 lo = m.vertices[0].position, hi = lo;
    for (auto& v : m.vertices) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y), std::min(lo.z, v.position.z)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y), std::max(hi.z, v.position.z)};
    }
    return (lo + hi) * 0.5f;
}

const Extent SOLIDS[] = {
    {Primitive::Box, "box", {0.5f, 0.5f, 0.5f}},
    {Primitive::Sphere, "sphere", {0.5f, 0.5f, 0.5f}},
    {Primitive::Capsule, "capsule", {0.5f, 1.0f, 0.5f}},
    {Primitive::Cylinder, "cylinder", {0.5f, 1.0f, 0.5f}},
};

// Back-face culling keeps clockwise faces: a face wound the other way would vanish.
TEST(MeshData, SolidPrimitivesWindEveryTriangleOutwardsWithUnitNormals) {
    for (const auto& s : SOLIDS) {
        MeshData m = MakePrimitive(s.shape);
        ASSERT_EQ(m.indices.size() % 3, 0u) << s.name;
        Vector3 c = Centroid(m);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                    d = m.vertices[m.indices[i + 2]].position;
            // The length of this product is twice the triangle's area, so a near-zero length means
            // the corners coincide or lie on one line.
            Vector3 n = Vector3::Cross(b - a, d - a);
            if (n.SqrMagnitude() < 1e-12f) continue; // pole slivers have no facing
            Vector3 mid = (a + b + d) / 3.0f;
            // These solids are convex, so the way from the centre to any face leads outwards, and
            // a positive dot product means the normal does too.
            EXPECT_GT(Vector3::Dot(n, mid - c), 0) << s.name << " triangle " << i / 3;
        }
        for (auto& v : m.vertices) EXPECT_NEAR(v.normal.Magnitude(), 1.0f, 1e-4) << s.name;
    }
}

TEST(MeshData, PrimitivesHaveTheUsualSizes) {
    for (const auto& s : SOLIDS) {
        MeshData m = MakePrimitive(s.shape);
        float x = 0, y = 0, z = 0;
        // The largest absolute coordinate is the half size of a shape centred on the origin: a
        // capsule reaching 1.0 in y is 2 high.
        for (auto& v : m.vertices) {
            x = std::max(x, std::abs(v.position.x));
            y = std::max(y, std::abs(v.position.y));
            z = std::max(z, std::abs(v.position.z));
        }
        EXPECT_NEAR(x, s.half.x, 1e-4) << s.name;
        EXPECT_NEAR(y, s.half.y, 1e-4) << s.name;
        EXPECT_NEAR(z, s.half.z, 1e-4) << s.name;
    }
}

TEST(MeshData, ThePlaneFacesUpAndTheQuadFacesBack) {
    struct Flat {
        Primitive shape;
        Vector3 facing;
    };
    for (const Flat& f : {Flat{Primitive::Plane, Vector3::Up()}, Flat{Primitive::Quad, Vector3::Back()}}) {
        MeshData m = MakePrimitive(f.shape);
        for (std::size_t i = 0; i < m.indices.size(); i += 3) {
            Vector3 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                    c = m.vertices[m.indices[i + 2]].position;
            EXPECT_GT(Vector3::Dot(Vector3::Cross(b - a, c - a), f.facing), 0);
        }
    }
}

TEST(MeshData, RecalculatedNormalsFollowTheWindingAndSkipBadIndices) {
    MeshData m;
    // In the order 0, 1, 2 the edges are (0, 0, 1) and (1, 0, 0), whose cross product is (0, 1,
    // 0), hence the expected normal of +1 in y.
    m.vertices = {{{0, 0, 0}, {}}, {{0, 0, 1}, {}}, {{1, 0, 0}, {}}};
    m.indices = {0, 1, 2, 0, 1, 7}; // the second triangle points past the vertices
    RecalculateNormals(m);
    for (auto& v : m.vertices) {
        EXPECT_NEAR(v.normal.y, 1.0f, 1e-5);
    }
}

} // namespace
} // namespace engine::render
