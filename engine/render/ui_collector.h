#pragma once
// Reads the UI model of the open scenes into a FlatDrawList: every enabled root canvas
// in sort order, each element in hierarchy order (children over parents, later siblings
// over earlier). Images become pictures or rounded rectangles, texts laid-out runs,
// scroll views clip their content. Reads only; the world is left as it was.
#include "engine/render/draw_lists.h"
#include "engine/render/sprite_pictures.h"
#include "engine/render/text_rasterizer.h"

namespace engine {
class World;
}

namespace engine::render {

struct UiCollectOptions {
    // Content pixels per canvas unit: texts are rasterised at this density.
    float pixelsPerUnit = 1.0f;
    // When set, the density of each canvas follows from the content's width in pixels.
    float contentWidthPixels = 0.0f;
};

class UiCollector {
public:
    explicit UiCollector(TextRasterizer& rasterizer, PictureTable pictures = {})
        : rasterizer_(rasterizer), pictures_(pictures) {}
    void Collect(World& world, const UiCollectOptions& options, FlatDrawList& out);

private:
    TextRasterizer& rasterizer_;
    PictureTable pictures_;
};

// How a button's graphic is tinted by its state: darker while pressed, faded when off.
Color TintForState(Color color, bool pressed, bool disabled);

} // namespace engine::render
