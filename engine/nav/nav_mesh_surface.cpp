/*
 * Turns a surface component into world-space triangles for a build. CollectInto picks a path by
 * shape: planes and meshes send each point through the transform, while a box passes on its
 * centre, scaled size and rotation to AddBox.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine::nav {

void NavMeshSurface::CollectInto(NavMeshBuildInput& input) const {
    const Transform& t = transform();
    switch (shape) {
    case NavMeshSurfaceShape::Plane: {
        // Corners through the transform, so that scale and parents shape the plane as they look.
        const float hx = size.x * 0.5f, hz = size.z * 0.5f;
        const Vector3 a = t.TransformPoint(center + Vector3{-hx, 0, -hz});
        const Vector3 b = t.TransformPoint(center + Vector3{-hx, 0, hz});
        const Vector3 c = t.TransformPoint(center + Vector3{hx, 0, hz});
        const Vector3 d = t.TransformPoint(center + Vector3{hx, 0, -hz});
        // With no rotation a 10 by 10 plane gives +100 here. A scale of -1 on x mirrors the
        // corners and gives -100, and the other branch then reverses both triangles to keep them
        // facing local up.
        const bool facesUp = Vector3::Dot(Vector3::Cross(b - a, c - a), t.up()) >= 0.0f;
        if (facesUp) {
            input.AddTriangle(a, b, c);
            input.AddTriangle(a, c, d);
        } else {
            input.AddTriangle(a, c, b);
            input.AddTriangle(a, d, c);
        }
        break;
    }
    case NavMeshSurfaceShape::Box:
        input.AddBox({t.TransformPoint(center), Vector3::Scale(size, t.lossyScale()), t.rotation()});
        break;
    case NavMeshSurfaceShape::Mesh: {
        // Read before the vertices are added, to shift this mesh's indices past those of earlier
        // surfaces.
        const int first = static_cast<int>(input.vertices.size());
        const int count = static_cast<int>(meshVertices.size());
        // All indices are checked before anything is appended, so a rejected surface leaves the
        // input untouched.
        for (int i : meshIndices) {
            if (i < 0 || i >= count) {
                Log::Warning("NavMeshSurface on \"" + gameObject().name() + "\": index " + std::to_string(i) +
                             " is outside its " + std::to_string(count) + " vertices; surface left out");
                return;
            }
        }
        for (Vector3 v : meshVertices) input.vertices.push_back(t.TransformPoint(v));
        // One or two indices left over at the end are ignored: 7 indices give 2 triangles. The
        // order is kept, so unlike the plane a mesh brings its own winding.
        for (std::size_t i = 0; i + 2 < meshIndices.size(); i += 3)
            for (int k = 0; k < 3; ++k) input.indices.push_back(first + meshIndices[i + k]);
        break;
    }
    }
}

} // namespace engine::nav
