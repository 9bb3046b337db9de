#pragma once
// Reads the 3D models of the open scenes into a SceneFrame: the main camera (which the
// camera brain has already moved), lights, mesh and skinned-mesh renderers with their
// "_BaseColor", particles, world sprites and 3D text. Reads only.
#include <optional>
#include <unordered_map>

#include "engine/render/draw_lists.h"
#include "engine/render/gpu_meshes.h"
#include "engine/render/sprite_pictures.h"
#include "engine/render/text_rasterizer.h"

namespace engine {
class GameObject;
class World;
class Transform;
} // namespace engine

namespace engine::visual {
class Mesh;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
class TextMesh;
} // namespace engine::visual

namespace engine::render {

// Where procedural meshes go: the GPU in the window, nowhere in tests.
class MeshSink {
public:
    virtual ~MeshSink() = default;
    virtual int Primitive(render::Primitive shape) = 0;
    virtual int Custom(const visual::Mesh& mesh) = 0;
};

// The GPU's mesh table behind a MeshSink.
class GpuMeshSink final : public MeshSink {
public:
    explicit GpuMeshSink(GpuMeshes& meshes) : meshes_(meshes) {}
    int Primitive(render::Primitive shape) override { return meshes_.Primitive(shape); }
    int Custom(const visual::Mesh& mesh) override;

private:
    GpuMeshes& meshes_;
};

// A visual mesh as the renderer's vertex data; missing normals are recalculated.
MeshData ToMeshData(const visual::Mesh& mesh);

class SceneCollector {
public:
    SceneCollector(MeshSink& meshes, TextRasterizer& rasterizer, PictureTable pictures = {})
        : meshes_(meshes), rasterizer_(rasterizer), pictures_(pictures) {}
    void Collect(World& world, SceneFrame& out);

private:
    const glm::mat4& WorldMatrix(const Transform& t);
    void AddRenderer(GameObject& go, visual::Renderer& renderer, SceneFrame& out);
    void AddParticles(GameObject& go, const visual::ParticleSystem& particles, SceneFrame& out);
    void AddSprite(GameObject& go, const visual::SpriteRenderer& sprite, SceneFrame& out);
    void AddText(GameObject& go, const visual::TextMesh& text, SceneFrame& out);

    struct Ground {
        float area, top;
    };
    MeshSink& meshes_;
    TextRasterizer& rasterizer_;
    PictureTable pictures_;
    std::unordered_map<const Transform*, glm::mat4> matrices_;
    std::optional<Ground> ground_;
};

} // namespace engine::render
