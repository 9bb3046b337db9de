#pragma once
// A triangle mesh. Non-convex meshes suit static and kinematic scenery: they never shape a
// dynamic body, and a point inside one is not inside it for ray casts (the surface is all
// there is). Set `convex` to collide with the mesh's hull instead. Rays hit both faces.
#include <memory>
#include <vector>

#include "engine/physics/collider.h"

namespace engine::physics {

class MeshCollider final : public Collider {
public:
    bool convex = false;

    // Indices come three a triangle and must lie inside `vertices`; a bad mesh is refused
    // with a warning and the collider keeps no shape.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> indices);
    int triangleCount() const;

protected:
    detail::ShapeDesc Describe(Vector3 lossyScale) const override;

private:
    std::shared_ptr<const detail::MeshData> mesh_;
};

} // namespace engine::physics
