/*
 * Keeps the vertex and index buffers of the meshes in one array whose position is the mesh id. The
 * constructor fills the first slots with the primitives in enum order, so a shape's enum value is
 * its id; custom meshes take later slots or ones freed earlier. Custom marks its entry as used and
 * Sweep drops the entries left unmarked, so Sweep has to run after the frame's meshes are
 * requested and drawn.
 */
#include "engine/render/gpu_meshes.h"

#include <algorithm>
#include <cstddef>

namespace engine::render {

GpuMeshes::GpuMeshes(const Gl& gl) : gl_(gl) {
    meshes_.resize(PRIMITIVE_COUNT);
    for (int i = 0; i < PRIMITIVE_COUNT; ++i)
        Upload(meshes_[i], MakePrimitive(static_cast<render::Primitive>(i)));
}

int GpuMeshes::Custom(const void* identity, std::uint64_t version, const std::function<MeshData()>& build) {
    auto it = custom_.find(identity);
    if (it != custom_.end()) {
        it->second.used = true;
        if (it->second.version != version) {
            // The slot is kept, so ids already handed out show the new shape.
            Upload(meshes_[it->second.id], build());
            it->second.version = version;
        }
        return it->second.id;
    }
    int id;
    if (!free_.empty()) {
        id = free_.back();
        free_.pop_back();
    } else {
        id = static_cast<int>(meshes_.size());
        // Growing the array can move its elements, so a reference from Get must not be held across
        // this call.
        meshes_.emplace_back();
    }
    Upload(meshes_[id], build());
    custom_.emplace(identity, CustomEntry{id, version, true});
    return id;
}

void GpuMeshes::Sweep() {
    for (auto it = custom_.begin(); it != custom_.end();) {
        if (!it->second.used) {
            // The emptied slot has no vertex array, which makes Upload create fresh GL objects
            // when the id is reused.
            meshes_[it->second.id] = GpuMesh{};
            free_.push_back(it->second.id);
            it = custom_.erase(it);
        } else {
            // A mesh last requested in frame 1 survives that frame's sweep with its mark cleared
            // and goes in the sweep of frame 2.
            it->second.used = false;
            ++it;
        }
    }
}

void GpuMeshes::Upload(GpuMesh& mesh, const MeshData& data) {
    if (!mesh.vao) {
        mesh.vao = MakeVertexArray(gl_);
        mesh.vertices = MakeBuffer(gl_);
        mesh.indices = MakeBuffer(gl_);
    }
    // Indices that point past the vertices would read out of bounds on some drivers.
    std::vector<std::uint32_t> indices;
    indices.reserve(data.indices.size());
    // A trailing partial triangle is dropped: 7 indices give triangles at 0 and 3.
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        if (data.indices[i] >= data.vertices.size() || data.indices[i + 1] >= data.vertices.size() ||
            data.indices[i + 2] >= data.vertices.size())
            continue;
        indices.insert(indices.end(), data.indices.begin() + i, data.indices.begin() + i + 3);
    }
    mesh.indexCount = static_cast<GLsizei>(indices.size());
    // Starting from the first vertex rather than zero keeps the origin out of the box of a mesh
    // that lies away from it.
    mesh.boundsMin = mesh.boundsMax = data.vertices.empty() ? Vector3{} : data.vertices[0].position;
    for (const auto& v : data.vertices) {
        mesh.boundsMin = {std::min(mesh.boundsMin.x, v.position.x), std::min(mesh.boundsMin.y, v.position.y),
                          std::min(mesh.boundsMin.z, v.position.z)};
        mesh.boundsMax = {std::max(mesh.boundsMax.x, v.position.x), std::max(mesh.boundsMax.y, v.position.y),
                          std::max(mesh.boundsMax.z, v.position.z)};
    }

    // The vertex array is bound first because it records the attribute pointers and the index
    // buffer set below.
    gl_.BindVertexArray(mesh.vao.id());
    gl_.BindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
    gl_.BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                   data.vertices.data(), GL_STATIC_DRAW);
    gl_.EnableVertexAttribArray(0);
    gl_.VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    gl_.EnableVertexAttribArray(1);
    gl_.VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                            reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                   indices.data(), GL_STATIC_DRAW);
    // Unbound so that later index buffer bindings do not change this mesh.
    gl_.BindVertexArray(0);
}

} // namespace engine::render
