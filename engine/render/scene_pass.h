#pragma once
// Draws a SceneFrame: opaque meshes instanced by shape, planar shadows on the ground,
// then transparent meshes far to near, sprites and world text.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/draw_lists.h"
#include "engine/render/gl_objects.h"
#include "engine/render/gpu_meshes.h"
#include "engine/render/text_cache.h"

namespace engine::render {

struct PassStats {
    int drawCalls = 0;
    int instances = 0;
};

class ScenePass {
public:
    static std::unique_ptr<ScenePass> Create(const Gl& gl, std::string* error);

    // Into the current viewport of `width` x `height` pixels, over the sky; the caller has
    // cleared depth and stencil.
    PassStats Draw(const SceneFrame& frame, GpuMeshes& meshes, TextCache& texts, int width, int height);

private:
    explicit ScenePass(const Gl& gl) : gl_(gl) {}
    struct Instance {
        float model[16];
        float color[4];
    };
    void DrawMeshes(const SceneFrame& frame, GpuMeshes& meshes, const glm::mat4& viewProjection,
                    PassStats& stats);
    void DrawGroup(const GpuMesh& mesh, std::size_t first, std::size_t count, PassStats& stats);
    void DrawSprites(const SceneFrame& frame, TextCache& texts, const glm::mat4& viewProjection,
                     PassStats& stats);
    void DrawSky(Color color, PassStats& stats);

    const Gl& gl_;
    GlProgram mesh_, sprite_, sky_;
    GlVertexArray skyVao_;
    GLint skyColor_ = -1;
    GlBuffer instanceBuffer_, spriteBuffer_;
    GlVertexArray spriteVao_;
    GlTexture white_;
    std::vector<Instance> instances_;
    struct Uniforms {
        GLint viewProjection, flatten, lightCount, lightVector, lightColor, sky, ground, camera, fog, shadow;
        GLint spriteViewProjection, spriteTexture;
    } u_{};
};

} // namespace engine::render
