#pragma once
// Triangle meshes on the CPU side: the primitive shapes and procedural meshes before they
// go to the GPU. Front faces wind clockwise seen from outside (cross(b - a, c - a) points
// out), as game code builds its own meshes.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::render {

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

// The primitive shapes, sized like the usual engine primitives: a unit cube, a sphere of
// diameter 1, a capsule and a cylinder 2 high and 1 across (along y), a 10 x 10 plane
// facing up, a unit quad facing -z.
enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane, Quad };
inline constexpr int PRIMITIVE_COUNT = 6;

MeshData MakePrimitive(Primitive shape);

// Smooth normals from the triangles, for procedural meshes that bring none.
void RecalculateNormals(MeshData& mesh);

} // namespace engine::render
