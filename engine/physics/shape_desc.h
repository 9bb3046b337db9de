#pragma once
// How a collider describes its shape to the physics layer: plain numbers at the object's
// current scale, compared every step so edits to collider fields take effect.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine::physics::detail {

struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<int> indices; // three a triangle
};

enum class ShapeKind : std::uint8_t { None, Box, Sphere, Capsule, Mesh, ConvexMesh };

struct ShapeDesc {
    ShapeKind kind = ShapeKind::None;
    bool upright = false;           // ignores the object's rotation (the character capsule)
    std::int8_t axis = 1;           // capsule: 0 x, 1 y, 2 z
    Vector3 center;                 // offset from the object's origin in its own axes, scaled
    Vector3 halfExtents;            // box
    float radius = 0;               // sphere, capsule
    float height = 0;               // capsule, caps included
    Vector3 scale = Vector3::One(); // mesh vertices
    std::shared_ptr<const MeshData> mesh;

    bool operator==(const ShapeDesc&) const = default;
};

} // namespace engine::physics::detail
