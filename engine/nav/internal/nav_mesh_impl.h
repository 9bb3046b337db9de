#pragma once
// Private to engine/nav: the Detour objects behind a NavMesh. Never included by a public header.
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <optional>

#include "engine/nav/nav_mesh.h"

namespace engine::nav {

// Detour's queries skip polygons whose flags are 0, so every walkable polygon carries this.
inline constexpr unsigned short POLY_FLAG_WALK = 1;

inline Vector3 FromDetour(const float* v) {
    return {v[0], v[1], v[2]};
}
inline void ToDetour(Vector3 v, float* out) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

struct MeshPoint {
    dtPolyRef ref;
    Vector3 position;
};

struct NavMesh::Impl {
    struct MeshDeleter {
        void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
    };

    NavMeshBuildSettings settings;
    std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
    // Searches write into the query's node pool, hence mutable behind const queries.
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
    dtQueryFilter filter;
    int polygonCount = 0;

    // The nearest polygon within NEAR_MESH_DISTANCE sideways and the agent height up or down.
    std::optional<MeshPoint> Nearest(Vector3 point) const;
};

} // namespace engine::nav
