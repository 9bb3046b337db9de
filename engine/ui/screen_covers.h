#pragma once
// What lies over the whole UI and takes the touches there, told to the UI by the
// platform: the native ad layer's banner and MREC boxes. An element that meets a cover
// cannot be seen or pressed in full, so the queries and the UI dump call it covered.
#include <functional>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/geometry.h"

namespace engine::ui {

class ScreenCovers final : public WorldSystem {
public:
    explicit ScreenCovers(World&) {}

    // The covers on a canvas of the given size, in canvas units from the bottom left.
    std::function<std::vector<Rect>(Vector2 canvasSize)> source;

    std::vector<Rect> Now(Vector2 canvasSize) const {
        return source ? source(canvasSize) : std::vector<Rect>{};
    }
};

// The element's rectangle meets a cover of its world. A covered element with no area
// (a zero scale) meets nothing.
bool IsCovered(const GameObject& element);

} // namespace engine::ui
