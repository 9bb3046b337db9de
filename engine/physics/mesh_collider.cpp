/*
 * Checks and stores a triangle mesh, then describes it as a collision shape. SetMesh replaces the
 * whole mesh or, on bad or empty input, drops the old one, so Describe and triangleCount see a
 * complete mesh or none.
 */
#include "engine/physics/mesh_collider.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine::physics {

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<int> indices) {
    const std::string where = "MeshCollider on " + gameObject().name() + ": ";
    if (indices.size() % 3 != 0) {
        Log::Warning(where + std::to_string(indices.size()) + " indices do not make whole triangles");
        mesh_.reset();
        return;
    }
    // With 4 vertices, index 3 passes and index 4 refuses the whole mesh.
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertices.size()) {
            Log::Warning(where + "index " + std::to_string(i) + " is outside the " +
                         std::to_string(vertices.size()) + " vertices");
            mesh_.reset();
            return;
        }
    // Any index into an empty vertex list was refused above, so what arrives here has no indices:
    // the mesh is cleared without a warning.
    if (vertices.empty() || indices.empty()) {
        mesh_.reset();
        return;
    }
    // A new object, never edited in place: a shape built from the old one keeps it alive.
    mesh_ =
        std::make_shared<const detail::MeshData>(detail::MeshData{std::move(vertices), std::move(indices)});
}

int MeshCollider::triangleCount() const {
    return mesh_ ? static_cast<int>(mesh_->indices.size() / 3) : 0;
}

detail::ShapeDesc MeshCollider::Describe(Vector3 lossyScale) const {
    detail::ShapeDesc d;
    if (!mesh_) return d;
    d.kind = convex ? detail::ShapeKind::ConvexMesh : detail::ShapeKind::Mesh;
    // The description shares ownership of the data, so a later SetMesh cannot pull it away.
    d.mesh = mesh_;
    d.scale = lossyScale;
    return d;
}

} // namespace engine::physics
