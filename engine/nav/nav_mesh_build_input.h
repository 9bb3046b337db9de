#pragma once
// What a navigation mesh is built from: walkable triangles, boxes that cut holes, and the
// size of the agents that will walk it. Metres and degrees throughout; y is up.
#include <vector>

#include "engine/core/math.h"

namespace engine::nav {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;     // walls and holes keep this far from the mesh edge
    float agentHeight = 2.0f;     // headroom below which ground is not walkable
    float maxClimb = 0.4f;        // highest step an agent walks up or down
    float maxSlope = 45.0f;       // degrees; steeper triangles are not walkable
    float cellSize = 1.0f / 6.0f; // horizontal voxel size: three cells across the default radius
    float cellHeight = 0.1f;      // vertical voxel size
};

// A box in world space: centre, full size along its own axes, rotation.
struct NavMeshBox {
    Vector3 center;
    Vector3 size = Vector3::One();
    Quaternion rotation;
};

struct NavMeshBuildInput {
    NavMeshBuildSettings settings;
    // A triangle soup in world space, three indices a triangle. A triangle is walkable
    // ground when (b - a) x (c - a) points up within maxSlope.
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    // Carved out of the mesh, with the agent radius as a margin.
    std::vector<NavMeshBox> obstacles;

    void AddTriangle(Vector3 a, Vector3 b, Vector3 c);
    // A flat rectangle of size.x by size.y on its local x-z plane, facing its local up.
    void AddPlane(Vector3 center, Vector2 size, Quaternion rotation = Quaternion::Identity());
    // All six faces, facing outwards; only the flat enough ones (its top) become walkable.
    void AddBox(const NavMeshBox& box);
    void AddObstacle(const NavMeshBox& box) { obstacles.push_back(box); }

    bool empty() const { return indices.empty(); }
};

// The eight corners of a box, bottom face first (counter-clockwise seen from above), then the top.
void BoxCorners(const NavMeshBox& box, Vector3 (&out)[8]);

} // namespace engine::nav
