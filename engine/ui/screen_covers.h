#pragma once
// What lies over the whole UI and takes the touches there, told to the UI by the
// platform: the native ad layer's banner and MREC boxes. An element whose centre a cover
// takes, or half of whose area it hides, is called covered by the queries and the UI dump,
// and a tap on it is refused: a finger at its centre would press the ad. (Layouts keep
// every control clear of the covers altogether; a full-screen touch area only loses the
// strip under the banner.)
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

// The element's centre, or half its area, lies under a cover of its world. An element with
// no area (a zero scale) is never covered.
bool IsCovered(const GameObject& element);

} // namespace engine::ui
