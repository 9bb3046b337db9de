#pragma once
// Vertices and triangles for a renderer to draw. Triangles list vertex indices three at a
// time, wound clockwise when seen from their front, so a face's normal is
// cross(b - a, c - a). Primitives are centred on the origin: a unit box, a sphere of
// radius 0.5, a capsule and a cylinder of radius 0.5 and height 2 along y, a 10 x 10
// plane facing up and a unit quad facing -z.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::visual {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

struct Bounds {
    Vector3 center;
    Vector3 size;
};

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<int>& triangles() const { return triangles_; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const Bounds& bounds() const { return bounds_; }

    // Replacing the vertices drops triangles, normals and uvs that no longer fit them.
    void SetVertices(std::vector<Vector3> vertices);
    // Refused with a warning, leaving the mesh as it was, unless the count is a multiple of
    // three and every index names a vertex.
    bool SetTriangles(std::vector<int> triangles);
    // One per vertex, or refused with a warning.
    bool SetNormals(std::vector<Vector3> normals);
    bool SetUVs(std::vector<Vector2> uv);
    void Clear();

    // Smooth normals: each vertex takes the area-weighted sum of its faces' normals.
    void RecalculateNormals();
    void RecalculateBounds();

    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);

    // Moves on every change, so a renderer knows when to upload the mesh again.
    std::uint64_t version() const { return version_; }
    // The primitive this mesh was built as, while it is unchanged since.
    std::optional<PrimitiveType> primitive() const {
        return primitive_ && primitiveVersion_ == version_ ? primitive_ : std::nullopt;
    }

private:
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector2> uv_;
    std::vector<int> triangles_;
    Bounds bounds_;
    std::uint64_t version_ = 0;
    std::optional<PrimitiveType> primitive_;
    std::uint64_t primitiveVersion_ = 0;
};

} // namespace engine::visual
