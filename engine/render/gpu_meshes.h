#pragma once
// Meshes on the GPU by id: the primitive shapes first, then procedural meshes, each kept
// under the identity and version its model gives and re-uploaded when the version moves.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/gl_objects.h"
#include "engine/render/mesh_data.h"

namespace engine::render {

struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vertices;
    GlBuffer indices;
    GLsizei indexCount = 0;
    Vector3 boundsMin, boundsMax; // model space
};

class GpuMeshes {
public:
    // Uploads the primitives; needs a current context.
    explicit GpuMeshes(const Gl& gl);

    int Primitive(render::Primitive shape) const { return static_cast<int>(shape); }
    // A procedural mesh: `build` runs only when the identity is new or its version moved.
    int Custom(const void* identity, std::uint64_t version, const std::function<MeshData()>& build);
    // Forget custom meshes not asked for since the last call (their models are gone).
    void Sweep();

    const GpuMesh& Get(int id) const { return meshes_[static_cast<std::size_t>(id)]; }
    std::size_t count() const { return meshes_.size(); }

private:
    void Upload(GpuMesh& mesh, const MeshData& data);

    const Gl& gl_;
    std::vector<GpuMesh> meshes_;
    struct CustomEntry {
        int id;
        std::uint64_t version;
        bool used;
    };
    std::unordered_map<const void*, CustomEntry> custom_;
    std::vector<int> free_;
};

} // namespace engine::render
