#pragma once
// The renderer of one GL ES 3 context: owns the function table, the programs, the meshes
// on the GPU and the text cache. A frame is BeginFrame, DrawScene, DrawFlat (any number,
// in order), ReadPixels if wanted, EndFrame; the caller swaps.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/draw_lists.h"
#include "engine/render/flat_pass.h"
#include "engine/render/gl.h"
#include "engine/render/gpu_meshes.h"
#include "engine/render/letterbox.h"
#include "engine/render/png_file.h"
#include "engine/render/scene_pass.h"
#include "engine/render/text_cache.h"
#include "engine/render/text_rasterizer.h"

namespace engine::render {

class Renderer {
public:
    // Needs the context current. None, with the reason in `error`, when a function is
    // missing, a shader does not build or no font can be opened.
    static std::unique_ptr<Renderer> Create(Gl::ProcLoader load, std::string* error);
    ~Renderer();

    // Clears the window for a frame: the bars dark, depth and stencil. The scene pass
    // paints the content's sky.
    void BeginFrame(int windowWidth, int windowHeight, const Letterbox& content);
    PassStats DrawScene(const SceneFrame& frame);
    PassStats DrawFlat(const FlatDrawList& list);
    // The back buffer as it stands, rows from the top. Call before the swap.
    Image ReadPixels() const;
    void EndFrame();

    const Gl& gl() const { return gl_; }
    GpuMeshes& meshes() { return *meshes_; }
    TextCache& texts() { return *texts_; }
    TextRasterizer& rasterizer() { return *rasterizer_; }
    const Letterbox& content() const { return content_; }
    const std::string& driver() const { return driver_; }

private:
    Renderer() = default;
    Gl gl_;
    std::unique_ptr<TextRasterizer> rasterizer_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<GpuMeshes> meshes_;
    std::unique_ptr<ScenePass> scene_;
    std::unique_ptr<FlatPass> flat_;
    Letterbox content_;
    int windowWidth_ = 0, windowHeight_ = 0;
    std::string driver_;
};

} // namespace engine::render
