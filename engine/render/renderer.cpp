/*
 * Ties one GL context's function table, font rasterizer, caches and two drawing passes into a
 * frame. Create builds them in order of dependence and gives up at the first failure. BeginFrame
 * stores the window size and content rectangle that DrawScene, DrawFlat and ReadPixels use, so it
 * comes first; EndFrame lets the caches drop what the frame did not use, so it comes last.
 */
#include "engine/render/renderer.h"

#include "engine/render/ttf_rasterizer.h"

namespace engine::render {

namespace {
constexpr Color BARS = Color::Hex(0x14121C);
}

std::unique_ptr<Renderer> Renderer::Create(Gl::ProcLoader load, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer());
    std::string missing;
    auto gl = Gl::Load(load, &missing);
    if (!gl) {
        if (error) *error = "the GL ES 3 driver lacks " + missing;
        return nullptr;
    }
    // Copied into the renderer before the meshes and passes are made: GpuMeshes keeps a reference
    // to this member, not to the local table. The renderer lives on the heap, so that address
    // holds when the pointer is returned.
    r->gl_ = *gl;
    auto folder = FindFontFolder();
    if (!folder) {
        if (error) *error = "no font found (DejaVuSans.ttf)";
        return nullptr;
    }
    r->rasterizer_ = TtfRasterizer::Open(*folder);
    if (!r->rasterizer_) {
        if (error) *error = "the font in " + folder->string() + " does not open";
        return nullptr;
    }
    r->texts_ = std::make_unique<TextCache>(*r->rasterizer_);
    r->meshes_ = std::make_unique<GpuMeshes>(r->gl_);
    r->scene_ = ScenePass::Create(r->gl_, error);
    if (!r->scene_) return nullptr;
    r->flat_ = FlatPass::Create(r->gl_, error);
    if (!r->flat_) return nullptr;
    // GetString may return null, in which case the driver name stays empty.
    if (auto* name = r->gl_.GetString(GL_RENDERER)) r->driver_ = reinterpret_cast<const char*>(name);
    // Primitive meshes wind clockwise seen from outside; GL decides in window space.
    r->gl_.FrontFace(GL_CW);
    return r;
}

Renderer::~Renderer() {
    // GL objects before the rasterizer; the text textures live in the cache.
    flat_.reset();
    // The rasterizer and the function table go afterwards as members, the table last because it is
    // declared first.
    scene_.reset();
    meshes_.reset();
    texts_.reset();
}

void Renderer::BeginFrame(int windowWidth, int windowHeight, const Letterbox& content) {
    windowWidth_ = windowWidth;
    windowHeight_ = windowHeight;
    content_ = content;
    // glClear obeys the scissor box and the write masks, so state left by an earlier pass could
    // keep parts of the buffers from being cleared.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.Viewport(0, 0, windowWidth, windowHeight);
    gl_.ColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl_.DepthMask(GL_TRUE);
    gl_.StencilMask(0xFF);
    gl_.ClearColor(BARS.r, BARS.g, BARS.b, 1);
    gl_.ClearDepthf(1.0f);
    gl_.ClearStencil(0);
    // The content's colour comes from the scene's sky; only the bars need clearing to colour.
    const bool bars = content.width < windowWidth || content.height < windowHeight;
    gl_.Clear((bars ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // GL counts y from the bottom: in a window 801 high, content at y = 100 and 600 high starts at
    // 801 - 100 - 600 = 101.
    gl_.Viewport(content.x, content.GlViewportY(windowHeight), content.width, content.height);
}

PassStats Renderer::DrawScene(const SceneFrame& frame) {
    return scene_->Draw(frame, *meshes_, *texts_, content_.width, content_.height);
}

PassStats Renderer::DrawFlat(const FlatDrawList& list) {
    int viewport[4] = {content_.x, content_.GlViewportY(windowHeight_), content_.width, content_.height};
    return flat_->Draw(list, *texts_, viewport);
}

Image Renderer::ReadPixels() const {
    Image image;
    image.width = windowWidth_;
    image.height = windowHeight_;
    image.rgba.resize(static_cast<std::size_t>(windowWidth_) * windowHeight_ * 4);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl_.ReadPixels(0, 0, windowWidth_, windowHeight_, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    FlipRows(image);
    // The back buffer may carry no alpha; a screenshot is opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

void Renderer::EndFrame() {
    texts_->EndFrame();
    // Freed ids may be given to other meshes, so the sweep waits until the scene that refers to
    // them is drawn.
    meshes_->Sweep();
}

} // namespace engine::render
