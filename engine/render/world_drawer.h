#pragma once
// One drawn frame of a world: the 3D scene from the main camera, then the UI canvases,
// then whatever the caller lays on top (the ad overlay), all in the letterboxed content
// area of the window. Reuses its lists from frame to frame.
#include <functional>

#include "engine/render/renderer.h"
#include "engine/render/scene_collector.h"
#include "engine/render/ui_collector.h"

namespace engine::render {

struct FrameStats {
    PassStats scene, flat;
};

class WorldDrawer {
public:
    // `pictures` says what the sprite names show; without one every sprite is a plain shape.
    explicit WorldDrawer(Renderer& renderer, PictureTable pictures = {});

    // `screenSize` is the game's screen in its own pixels (what the input layer reports):
    // the content area keeps its shape. `overlay` may add flat commands on top.
    FrameStats Draw(World& world, int drawableWidth, int drawableHeight, Vector2 screenSize,
                    const std::function<void(FlatDrawList&, float pixelsPerUnit)>& overlay = {});

    const Letterbox& content() const { return content_; }

private:
    Renderer& renderer_;
    GpuMeshSink sink_;
    SceneCollector scene_;
    UiCollector ui_;
    SceneFrame frame_;
    FlatDrawList flat_;
    Letterbox content_;
};

} // namespace engine::render
