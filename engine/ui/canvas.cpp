/*
 * Works out a canvas's sorting, scale and size by walking up its parents, and keeps it registered
 * with the event system while enabled. A nested canvas takes its scale from the root but its size
 * from its own RectTransform. These values are worked out on each call, so a new parent or screen
 * size shows at once.
 */
#include "engine/ui/canvas.h"

#include "engine/input/input_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/screen.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

bool Canvas::isRootCanvas() const {
    const Transform* parent = transform().parent();
    return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // The walk goes on to the top and keeps the last match, so the outermost canvas wins.
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

int Canvas::effectiveSortOrder() {
    if (isRootCanvas() || overrideSorting) return sortOrder;
    Transform* parent = transform().parent();
    Canvas* above = parent->gameObject().GetComponentInParent<Canvas>();
    // The nearest canvas above answers by the same rule, so the climb ends at one that overrides
    // sorting or is the root.
    return above ? above->effectiveSortOrder() : sortOrder;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    auto* scaler = GetComponent<CanvasScaler>();
    if (!scaler) return 1.0f;
    return scaler->rule.ScaleFactor(world().System<Screen>().size());
}

Vector2 Canvas::size() const {
    if (!isRootCanvas()) {
        auto* rt = GetComponent<RectTransform>();
        return rt ? rt->size() : Vector2{};
    }
    // At scale 0.5, a screen 1080 pixels wide is 2160 units wide.
    return world().System<Screen>().size() / scaleFactor();
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    world().System<EventSystem>().RegisterCanvas(this);
    // Children's world positions read in canvas units from the first frame on.
    if (auto* rect = GetComponent<RectTransform>()) rect->SyncTransform();
}

void Canvas::OnDisable() {
    // While the world shuts down the event system may be gone already.
    if (auto* events = world().FindSystem<EventSystem>()) events->UnregisterCanvas(this);
}

} // namespace engine::ui
