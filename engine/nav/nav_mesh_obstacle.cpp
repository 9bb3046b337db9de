/*
 * Places an obstacle's local box in the world, applying position, scale and rotation separately.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include "engine/scene/game_object.h"

namespace engine::nav {

NavMeshBox NavMeshObstacle::WorldBox() const {
    const Transform& t = transform();
    return {t.TransformPoint(center), Vector3::Scale(size, t.lossyScale()), t.rotation()};
}

} // namespace engine::nav
