/*
 * Tests an element's canvas bounds against each platform cover until one hides enough of it; with
 * no rectangle, canvas or cover system the answer is no.
 */
#include "engine/ui/screen_covers.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

bool IsCovered(const GameObject& element) {
    auto* rect = element.GetComponent<RectTransform>();
    if (!rect) return false;
    Canvas* canvas = rect->rootCanvas();
    const auto* covers = element.world().FindSystem<ScreenCovers>();
    if (!canvas || !covers) return false;
    const Rect bounds = rect->CanvasBounds();
    if (bounds.width <= 0 || bounds.height <= 0) return false;
    const Vector2 centre = bounds.center();
    for (const Rect& cover : covers->Now(canvas->size())) {
        // Touching edges do not hide anything.
        const float w =
            std::min(bounds.x + bounds.width, cover.x + cover.width) - std::max(bounds.x, cover.x);
        const float h =
            std::min(bounds.y + bounds.height, cover.y + cover.height) - std::max(bounds.y, cover.y);
        if (w <= 0 || h <= 0) continue;
        const bool takesCentre = centre.x > cover.x && centre.x < cover.x + cover.width &&
                                 centre.y > cover.y && centre.y < cover.y + cover.height;
        // Each cover is judged alone, so partial overlaps are not added up. A 100 by 100 element
        // with its lower half hidden has 5000 of 10000 units covered and counts, though its centre
        // sits just on the cover's edge.
        if (takesCentre || w * h >= 0.5f * bounds.width * bounds.height) return true;
    }
    return false;
}

} // namespace engine::ui
