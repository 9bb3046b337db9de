#include "engine/ui/screen_covers.h"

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
    for (const Rect& cover : covers->Now(canvas->size())) {
        // Touching edges do not hide anything.
        if (bounds.x < cover.x + cover.width && cover.x < bounds.x + bounds.width &&
            bounds.y < cover.y + cover.height && cover.y < bounds.y + bounds.height)
            return true;
    }
    return false;
}

} // namespace engine::ui
