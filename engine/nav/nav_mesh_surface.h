#pragma once
// Marks its object's shape as walkable ground for the next NavigationSystem::Build. The shape
// is in the object's local space and follows its transform (position, rotation, scale).
#include <vector>

#include "engine/core/math.h"
#include "engine/nav/nav_mesh_build_input.h"
#include "engine/scene/component.h"

namespace engine::nav {

enum class NavMeshSurfaceShape {
    Plane, // size.x by size.z on the local x-z plane, facing local up
    Box,   // size on all three axes; its top is what agents walk on
    Mesh,  // meshVertices and meshIndices, three indices a triangle
};

class NavMeshSurface final : public Component {
public:
    NavMeshSurfaceShape shape = NavMeshSurfaceShape::Plane;
    Vector3 center;
    Vector3 size{10, 0, 10};
    std::vector<Vector3> meshVertices;
    std::vector<int> meshIndices;

    // Adds this surface, in world space, to a build.
    void CollectInto(NavMeshBuildInput& input) const;
};

} // namespace engine::nav
