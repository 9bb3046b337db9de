#include "engine/render/mesh_data.h"

#include <cmath>

namespace engine::render {

namespace {

using Index = std::uint32_t;

// Round shapes are cut coarsely: the software renderer pays per triangle, and with smooth
// normals a 16-sided capsule still reads as round at phone size.
constexpr int SEGMENTS = 16;

Index Add(MeshData& m, Vector3 p, Vector3 n) {
    m.vertices.push_back({p, n});
    return static_cast<Index>(m.vertices.size() - 1);
}

// A quad a-b-c-d given clockwise seen from outside.
void Quad(MeshData& m, Index a, Index b, Index c, Index d) {
    m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
}

MeshData Box() {
    MeshData m;
    struct Face {
        Vector3 n, u, v;
    };
    // u x v points along -n so that (a, a+v, a+u+v, a+u) winds clockwise from outside.
    const Face faces[] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const Face& f : faces) {
        Vector3 c = f.n * 0.5f, u = f.u * 0.5f, v = f.v * 0.5f;
        Index a = Add(m, c - u - v, f.n);
        Index b = Add(m, c - u + v, f.n);
        Index cc = Add(m, c + u + v, f.n);
        Index d = Add(m, c + u - v, f.n);
        Quad(m, a, b, cc, d);
    }
    return m;
}

// A surface of revolution about y: rings of (radius, y, normal) from bottom to top.
struct Ring {
    float radius, y;
    Vector3 normal; // in the x-y plane; turned with the ring
};

void Revolve(MeshData& m, const std::vector<Ring>& rings, int segments) {
    Index base = static_cast<Index>(m.vertices.size());
    for (const Ring& r : rings)
        for (int s = 0; s <= segments; ++s) {
            float a = 2 * PI * s / segments;
            float ca = std::cos(a), sa = std::sin(a);
            Add(m, {r.radius * ca, r.y, r.radius * sa},
                Vector3{r.normal.x * ca, r.normal.y, r.normal.x * sa});
        }
    int stride = segments + 1;
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (int s = 0; s < segments; ++s) {
            Index a = base + static_cast<Index>(i * stride + s);
            Index b = a + static_cast<Index>(stride);
            // Angle grows from +x towards +z, which seen from outside runs right to left.
            Quad(m, a, b, b + 1, a + 1);
        }
}

void Disc(MeshData& m, float radius, float y, bool up, int segments) {
    Vector3 n = up ? Vector3::Up() : Vector3::Down();
    Index centre = Add(m, {0, y, 0}, n);
    Index first = static_cast<Index>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        float a = 2 * PI * s / segments;
        Add(m, {radius * std::cos(a), y, radius * std::sin(a)}, n);
    }
    for (int s = 0; s < segments; ++s) {
        Index a = first + static_cast<Index>(s), b = a + 1;
        if (up)
            m.indices.insert(m.indices.end(), {centre, b, a});
        else
            m.indices.insert(m.indices.end(), {centre, a, b});
    }
}

std::vector<Ring> Hemisphere(float radius, float centreY, bool top, int steps) {
    std::vector<Ring> rings;
    for (int i = 0; i <= steps; ++i) {
        // From the equator outwards for the top, from the pole inwards for the bottom.
        float t = top ? static_cast<float>(i) / steps : static_cast<float>(steps - i) / steps;
        float phi = t * PI / 2;
        float sign = top ? 1.0f : -1.0f;
        Vector3 n{std::cos(phi), sign * std::sin(phi), 0};
        rings.push_back({radius * n.x, centreY + radius * n.y, n});
    }
    return rings;
}

MeshData Sphere() {
    MeshData m;
    auto rings = Hemisphere(0.5f, 0, false, 5);
    auto top = Hemisphere(0.5f, 0, true, 5);
    rings.insert(rings.end(), top.begin() + 1, top.end());
    Revolve(m, rings, SEGMENTS);
    return m;
}

MeshData Capsule() {
    MeshData m;
    auto rings = Hemisphere(0.5f, -0.5f, false, 4);
    auto top = Hemisphere(0.5f, 0.5f, true, 4);
    rings.insert(rings.end(), top.begin(), top.end());
    Revolve(m, rings, SEGMENTS);
    return m;
}

MeshData Cylinder() {
    MeshData m;
    Revolve(m, {{0.5f, -1.0f, {1, 0, 0}}, {0.5f, 1.0f, {1, 0, 0}}}, SEGMENTS);
    Disc(m, 0.5f, 1.0f, true, SEGMENTS);
    Disc(m, 0.5f, -1.0f, false, SEGMENTS);
    return m;
}

MeshData Plane() {
    MeshData m;
    const int cells = 10; // a grid, so point lights and fog vary across it
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) Add(m, {x - cells / 2.0f, 0, z - cells / 2.0f}, Vector3::Up());
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            Index a = static_cast<Index>(z * (cells + 1) + x);
            Index up = a + cells + 1;
            Quad(m, a, up, up + 1, a + 1);
        }
    return m;
}

MeshData QuadMesh() {
    MeshData m;
    Vector3 n = Vector3::Back();
    Index a = Add(m, {-0.5f, -0.5f, 0}, n);
    Index b = Add(m, {-0.5f, 0.5f, 0}, n);
    Index c = Add(m, {0.5f, 0.5f, 0}, n);
    Index d = Add(m, {0.5f, -0.5f, 0}, n);
    Quad(m, a, b, c, d);
    return m;
}

} // namespace

MeshData MakePrimitive(Primitive shape) {
    switch (shape) {
    case Primitive::Box:
        return Box();
    case Primitive::Sphere:
        return Sphere();
    case Primitive::Capsule:
        return Capsule();
    case Primitive::Cylinder:
        return Cylinder();
    case Primitive::Plane:
        return Plane();
    case Primitive::Quad:
        return QuadMesh();
    }
    return Box();
}

void RecalculateNormals(MeshData& mesh) {
    for (auto& v : mesh.vertices) v.normal = {};
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        auto ia = mesh.indices[i], ib = mesh.indices[i + 1], ic = mesh.indices[i + 2];
        if (ia >= mesh.vertices.size() || ib >= mesh.vertices.size() || ic >= mesh.vertices.size()) continue;
        Vector3 a = mesh.vertices[ia].position, b = mesh.vertices[ib].position,
                c = mesh.vertices[ic].position;
        // Unnormalised: larger triangles weigh more.
        Vector3 n = Vector3::Cross(b - a, c - a);
        mesh.vertices[ia].normal += n;
        mesh.vertices[ib].normal += n;
        mesh.vertices[ic].normal += n;
    }
    for (auto& v : mesh.vertices) v.normal = v.normal.Normalized();
}

} // namespace engine::render
