/*
 * Turns planes and boxes into a flat list of world-space triangles. Corners are worked out first,
 * then AddQuad settles the winding and splits each rectangle in two, and AddTriangle appends the
 * result to the shared vertex and index lists. The winding has to be right here, because a
 * triangle counts as ground later on by the way its normal points.
 */
#include "engine/nav/nav_mesh_build_input.h"

#include <utility>

namespace engine::nav {

namespace {

// Winds a convex quad so that its triangles face `outward`, whatever order the corners came in.
void AddQuad(NavMeshBuildInput& input, Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 outward) {
    // Swapping b and d reverses the winding but keeps the diagonal a-c. An unrotated 10 by 10
    // plane arrives with a cross product of y = -100 against an outward of up, so it is swapped.
    if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) std::swap(b, d);
    input.AddTriangle(a, b, c);
    input.AddTriangle(a, c, d);
}

} // namespace

void NavMeshBuildInput::AddTriangle(Vector3 a, Vector3 b, Vector3 c) {
    // Read before the pushes. Corners are not shared between triangles, so the second triangle
    // gets indices 3, 4 and 5.
    const int first = static_cast<int>(vertices.size());
    vertices.push_back(a);
    vertices.push_back(b);
    vertices.push_back(c);
    indices.push_back(first);
    indices.push_back(first + 1);
    indices.push_back(first + 2);
}

void NavMeshBuildInput::AddPlane(Vector3 center, Vector2 size, Quaternion rotation) {
    const float hx = size.x * 0.5f, hz = size.y * 0.5f;
    auto corner = [&](float x, float z) { return center + rotation * Vector3{x, 0, z}; };
    AddQuad(*this, corner(-hx, -hz), corner(hx, -hz), corner(hx, hz), corner(-hx, hz),
            rotation * Vector3::Up());
}

void BoxCorners(const NavMeshBox& box, Vector3 (&out)[8]) {
    const Vector3 h = box.size * 0.5f;
    const Vector3 local[8] = {{-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {-h.x, -h.y, h.z},
                              {-h.x, h.y, -h.z},  {h.x, h.y, -h.z},  {h.x, h.y, h.z},  {-h.x, h.y, h.z}};
    for (int i = 0; i < 8; ++i) out[i] = box.center + box.rotation * local[i];
}

void NavMeshBuildInput::AddBox(const NavMeshBox& box) {
    Vector3 c[8];
    BoxCorners(box, c);
    const Quaternion& r = box.rotation;
    // Corner i + 4 is corner i moved along local up, which pairs the side faces below. A box adds
    // 12 triangles, so 36 vertices.
    AddQuad(*this, c[4], c[5], c[6], c[7], r * Vector3::Up());
    AddQuad(*this, c[0], c[1], c[2], c[3], r * Vector3::Down());
    AddQuad(*this, c[0], c[1], c[5], c[4], r * Vector3::Back());
    AddQuad(*this, c[3], c[2], c[6], c[7], r * Vector3::Forward());
    AddQuad(*this, c[0], c[3], c[7], c[4], r * Vector3::Left());
    AddQuad(*this, c[1], c[2], c[6], c[5], r * Vector3::Right());
}

} // namespace engine::nav
