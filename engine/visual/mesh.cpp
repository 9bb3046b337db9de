/*
 * Guards the mesh data so that the triangles kept index existing vertices, and normals and uvs are
 * either empty or one per vertex. Vertices therefore go in first, since the other setters check
 * against their count. Accepted changes raise the version, while refused ones leave both data and
 * version alone.
 */
#include "engine/visual/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::visual {

void Mesh::SetVertices(std::vector<Vector3> vertices) {
    vertices_ = std::move(vertices);
    ++version_;
    const int n = vertexCount();
    // One index out of range drops the whole list: going from 4 vertices to 3 clears everything if
    // a triangle uses index 3. Negative indices can't be here, as SetTriangles refuses them.
    if (std::any_of(triangles_.begin(), triangles_.end(), [n](int i) { return i >= n; })) triangles_.clear();
    // Only the count is compared, so normals of the right number survive moved vertices; call
    // RecalculateNormals to match the new shape.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    RecalculateBounds();
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Warning("mesh " + name + ": " + std::to_string(triangles.size()) +
                     " triangle indices is not a multiple of 3; triangles unchanged");
        return false;
    }
    const int n = vertexCount();
    if (std::any_of(triangles.begin(), triangles.end(), [n](int i) { return i < 0 || i >= n; })) {
        Log::Warning("mesh " + name + ": a triangle index is outside the " + std::to_string(n) +
                     " vertices; triangles unchanged");
        return false;
    }
    triangles_ = std::move(triangles);
    ++version_;
    return true;
}

bool Mesh::SetNormals(std::vector<Vector3> normals) {
    if (normals.size() != vertices_.size()) {
        Log::Warning("mesh " + name + ": normals must match the vertices one to one; normals unchanged");
        return false;
    }
    normals_ = std::move(normals);
    ++version_;
    return true;
}

bool Mesh::SetUVs(std::vector<Vector2> uv) {
    if (uv.size() != vertices_.size()) {
        Log::Warning("mesh " + name + ": uvs must match the vertices one to one; uvs unchanged");
        return false;
    }
    uv_ = std::move(uv);
    ++version_;
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    uv_.clear();
    triangles_.clear();
    bounds_ = {};
    ++version_;
}

// Indexes the vertices without checks, relying on the setters to keep the triangles in range.
// Vertices shared between faces come out smooth; a hard edge needs separate vertices for each
// face.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> sum(vertices_.size());
    for (std::size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const int a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product's length is twice the face's area: larger faces weigh more.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sum[a] += n;
        sum[b] += n;
        sum[c] += n;
    }
    for (auto& n : sum) n = n.Normalized();
    normals_ = std::move(sum);
    ++version_;
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 lo = vertices_.front(), hi = vertices_.front();
    for (const auto& v : vertices_) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // Centre and full extent, not half: corners from -0.5 to 0.5 give centre 0 and size 1.
    bounds_ = {(lo + hi) * 0.5f, hi - lo};
}

} // namespace engine::visual
