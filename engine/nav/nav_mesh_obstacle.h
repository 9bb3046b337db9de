#pragma once
// A box, in its object's local space, that the next NavigationSystem::Build cuts out of the
// mesh with the agent radius as a margin. Only carving obstacles shape the mesh; the crowd
// does not steer round a non-carving one.
#include "engine/core/math.h"
#include "engine/nav/nav_mesh_build_input.h"
#include "engine/scene/component.h"

namespace engine::nav {

class NavMeshObstacle final : public Component {
public:
    Vector3 center;
    Vector3 size = Vector3::One();
    bool carve = true;

    // The obstacle's box in world space.
    NavMeshBox WorldBox() const;
};

} // namespace engine::nav
