/*
 * Runs one frame through the renderer: the world is collected into a scene and drawn, then the UI
 * and the optional overlay share one flat list that is drawn over it. The lists are members and
 * must be reset before each collection.
 */
#include "engine/render/world_drawer.h"

namespace engine::render {

WorldDrawer::WorldDrawer(Renderer& renderer, PictureTable pictures)
    : renderer_(renderer), sink_(renderer.meshes()), scene_(sink_, renderer.rasterizer(), pictures),
      ui_(renderer.rasterizer(), pictures) {}

FrameStats WorldDrawer::Draw(World& world, int drawableWidth, int drawableHeight, Vector2 screenSize,
                             const std::function<void(FlatDrawList&, float)>& overlay) {
    FrameStats stats;
    content_ = Letterbox::Fit(drawableWidth, drawableHeight, screenSize.x, screenSize.y);
    frame_ = SceneFrame{};
    scene_.Collect(world, frame_);
    renderer_.BeginFrame(drawableWidth, drawableHeight, content_);
    stats.scene = renderer_.DrawScene(frame_);

    // Clearing keeps the vector's memory for the next frame.
    flat_.commands.clear();
    // Without a canvas the overlay still needs units: the reference canvas of the screen.
    flat_.canvasWidth = 1080;
    flat_.canvasHeight = 1920;
    const float contentWidth = static_cast<float>(content_.width);
    ui_.Collect(world, {1.0f, contentWidth}, flat_);
    // Computed after Collect, which may have replaced the canvas width: 540 content pixels over
    // 1080 units give 0.5.
    const float pixelsPerUnit = flat_.canvasWidth > 0 ? contentWidth / flat_.canvasWidth : 1.0f;
    if (overlay) overlay(flat_, pixelsPerUnit);
    stats.flat = renderer_.DrawFlat(flat_);
    return stats;
}

} // namespace engine::render
