/*
 * Builds the stock meshes: each shape function fills a Builder with vertices and faces, and Build
 * passes the result through the Mesh setters. Shapes name corners in whichever order is handy and
 * supply an outward direction, from which the Builder settles the winding. Sphere and capsule
 * share one routine that stacks rings round the y axis. Mesh::Primitive picks the shape and marks
 * the finished mesh with its type.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/visual/mesh.h"

namespace engine::visual {

namespace {

struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // The returned index is what the faces refer to. Pushing to the three lists together keeps
    // them equally long, as SetNormals and SetUVs demand.
    int Vertex(Vector3 p, Vector3 n, Vector2 t) {
        vertices.push_back(p);
        normals.push_back(n);
        uv.push_back(t);
        return static_cast<int>(vertices.size()) - 1;
    }
    // Winds the triangle so that its front faces along `outward`; degenerate ones are skipped.
    void Triangle(int a, int b, int c, Vector3 outward) {
        const Vector3 n = Vector3::Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        // Drops the collapsed half of each quad at a sphere's pole, where a whole ring shrinks to
        // one point and the quad is really a single triangle.
        if (n.SqrMagnitude() < 1e-12f) return;
        // Swapping two corners reverses the cross product, so the front turns to the outward side.
        if (Vector3::Dot(n, outward) < 0) std::swap(b, c);
        triangles.insert(triangles.end(), {a, b, c});
    }
    // Two triangles over the corners a, b, c, d in order round the quad.
    void Quad(int a, int b, int c, int d, const std::function<Vector3(Vector3)>& outward) {
        auto centroid = [&](int x, int y, int z) { return (vertices[x] + vertices[y] + vertices[z]) / 3.0f; };
        Triangle(a, b, c, outward(centroid(a, b, c)));
        Triangle(a, c, d, outward(centroid(a, c, d)));
    }
    // Vertices must be set first, because the later setters refuse data that doesn't fit the
    // current count. The lists are moved out, so a Builder serves for one mesh.
    std::shared_ptr<Mesh> Build(std::string name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->name = std::move(name);
        mesh->SetVertices(std::move(vertices));
        mesh->SetNormals(std::move(normals));
        mesh->SetUVs(std::move(uv));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};

std::shared_ptr<Mesh> Box() {
    Builder b;
    const Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
    for (int axis = 0; axis < 3; ++axis)
        for (float side : {1.0f, -1.0f}) {
            const Vector3 n = axes[axis] * side;
            // The other two axes span the face: for the x faces, u runs along y and v along z.
            // Each face gets its own four vertices, 24 in all, so its normal stays flat and the
            // edges stay sharp.
            const Vector3 u = axes[(axis + 1) % 3] * 0.5f, v = axes[(axis + 2) % 3] * 0.5f;
            const Vector3 c = n * 0.5f;
            int i0 = b.Vertex(c - u - v, n, {0, 0}), i1 = b.Vertex(c - u + v, n, {0, 1});
            int i2 = b.Vertex(c + u + v, n, {1, 1}), i3 = b.Vertex(c + u - v, n, {1, 0});
            // Both sides of an axis use the same corner order; Triangle flips the one that would
            // face inwards.
            b.Quad(i0, i1, i2, i3, [n](Vector3) { return n; });
        }
    return b.Build("Box");
}

// Rows of rings from top to bottom: (height of the ring's centre, polar angle) each.
std::shared_ptr<Mesh> Revolved(const std::vector<std::pair<float, float>>& rows, int segments,
                               std::string name) {
    // Needs at least two rows, since the v coordinate divides by their number less one. It runs
    // from 1 on the first row to 0 on the last by row index, not by height.
    Builder b;
    const int columns = segments + 1; // the seam repeats its first column for the uvs
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const auto [centre, phi] = rows[r];
        for (int s = 0; s < columns; ++s) {
            const float theta = 2.0f * PI * static_cast<float>(s) / static_cast<float>(segments);
            const Vector3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            b.Vertex(Vector3{0, centre, 0} + n * 0.5f, n,
                     {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / (rows.size() - 1)});
        }
    }
    const float top = rows.front().first, bottom = rows.back().first;
    auto outward = [top, bottom](Vector3 p) {
        // Points away from the nearest spot on the axis between the end centres. For a capsule
        // with centres 0.5 and -0.5, a point at height 0.2 gives a level direction, and one at 0.9
        // is measured from 0.5. For a sphere both centres are 0, so it is simply the direction
        // from the origin.
        return p - Vector3{0, std::clamp(p.y, std::min(top, bottom), std::max(top, bottom)), 0};
    };
    for (int r = 0; r + 1 < static_cast<int>(rows.size()); ++r)
        for (int s = 0; s < segments; ++s) {
            // Neighbours in a row differ by 1 and rows by the column count: with 24 segments, the
            // first quad joins 0, 1, 26 and 25.
            const int a = r * columns + s, c = (r + 1) * columns + s;
            b.Quad(a, a + 1, c + 1, c, outward);
        }
    return b.Build(std::move(name));
}

std::shared_ptr<Mesh> Sphere() {
    constexpr int RINGS = 16;
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= RINGS; ++r) rows.emplace_back(0.0f, PI * static_cast<float>(r) / RINGS);
    return Revolved(rows, 24, "Sphere");
}

std::shared_ptr<Mesh> Capsule() {
    // Two hemispheres 1 apart; the equator ring appears twice and the rows between them
    // make the straight middle.
    constexpr int RINGS = 16;
    // Makes 9 + 9 = 18 rows, hence 17 bands, with the poles at 0.5 + 0.5 = 1 and -1.
    std::vector<std::pair<float, float>> rows;
    for (int r = 0; r <= RINGS / 2; ++r) rows.emplace_back(0.5f, PI * static_cast<float>(r) / RINGS);
    for (int r = RINGS / 2; r <= RINGS; ++r) rows.emplace_back(-0.5f, PI * static_cast<float>(r) / RINGS);
    return Revolved(rows, 24, "Capsule");
}

std::shared_ptr<Mesh> Cylinder() {
    constexpr int SEGMENTS = 24;
    Builder b;
    // The side's vertices come first, 25 to a ring with the seam repeated: 0 to 24 on top, 25 to
    // 49 below. The side quads count on that numbering.
    for (float y : {1.0f, -1.0f})
        for (int s = 0; s <= SEGMENTS; ++s) {
            const float theta = 2.0f * PI * static_cast<float>(s) / SEGMENTS;
            const Vector3 n{std::cos(theta), 0, std::sin(theta)};
            b.Vertex(n * 0.5f + Vector3{0, y, 0}, n, {static_cast<float>(s) / SEGMENTS, y > 0 ? 1.0f : 0.0f});
        }
    auto radial = [](Vector3 p) { return Vector3{p.x, 0, p.z}; };
    for (int s = 0; s < SEGMENTS; ++s) b.Quad(s, s + 1, SEGMENTS + 2 + s, SEGMENTS + 1 + s, radial);
    // The caps have their own vertices with normals along y; sharing the side's would round off
    // the shading at the rim.
    for (float y : {1.0f, -1.0f}) {
        const Vector3 n{0, y, 0};
        // The centre sits at height 1 or -1, so the normal doubles as its position.
        const int centre = b.Vertex(n, n, {0.5f, 0.5f});
        const int first = static_cast<int>(b.vertices.size());
        for (int s = 0; s < SEGMENTS; ++s) {
            const float theta = 2.0f * PI * static_cast<float>(s) / SEGMENTS;
            b.Vertex({0.5f * std::cos(theta), y, 0.5f * std::sin(theta)}, n,
                     {0.5f + 0.5f * std::cos(theta), 0.5f + 0.5f * std::sin(theta)});
        }
        // The rim has no repeated seam vertex, so the modulo closes the fan: the last triangle
        // joins rim vertices 23 and 0.
        for (int s = 0; s < SEGMENTS; ++s) b.Triangle(centre, first + s, first + (s + 1) % SEGMENTS, n);
    }
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> Plane() {
    constexpr int CELLS = 10;
    Builder b;
    for (int z = 0; z <= CELLS; ++z)
        for (int x = 0; x <= CELLS; ++x)
            b.Vertex({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::Up(),
                     {static_cast<float>(x) / CELLS, static_cast<float>(z) / CELLS});
    for (int z = 0; z < CELLS; ++z)
        for (int x = 0; x < CELLS; ++x) {
            // A row has 11 vertices for its 10 cells, so the cell above is 11 further on: the
            // first cell joins 0, 1, 12 and 11.
            const int a = z * (CELLS + 1) + x;
            b.Quad(a, a + 1, a + CELLS + 2, a + CELLS + 1, [](Vector3) { return Vector3::Up(); });
        }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> Quad() {
    Builder b;
    const Vector3 n = Vector3::Back();
    int a = b.Vertex({-0.5f, -0.5f, 0}, n, {0, 0}), c = b.Vertex({-0.5f, 0.5f, 0}, n, {0, 1});
    int d = b.Vertex({0.5f, 0.5f, 0}, n, {1, 1}), e = b.Vertex({0.5f, -0.5f, 0}, n, {1, 0});
    b.Quad(a, c, d, e, [n](Vector3) { return n; });
    return b.Build("Quad");
}

} // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    std::shared_ptr<Mesh> mesh;
    switch (type) {
    case PrimitiveType::Box:
        mesh = Box();
        break;
    case PrimitiveType::Sphere:
        mesh = Sphere();
        break;
    case PrimitiveType::Capsule:
        mesh = Capsule();
        break;
    case PrimitiveType::Cylinder:
        mesh = Cylinder();
        break;
    case PrimitiveType::Plane:
        mesh = Plane();
        break;
    case PrimitiveType::Quad:
        mesh = Quad();
        break;
    // A value outside the enumerators still gets a mesh, which the writes after the switch need.
    default:
        mesh = Box();
        break;
    }
    mesh->primitive_ = type;
    // Has to come after building, whose setters raise the version. Any later change moves the
    // version past this mark, and primitive() then reports nothing.
    mesh->primitiveVersion_ = mesh->version_;
    return mesh;
}

} // namespace engine::visual
