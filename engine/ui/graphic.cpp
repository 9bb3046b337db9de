/*
 * Finds a graphic's rectangle and canvas, guards its alpha, and adds a missing RectTransform on
 * Awake.
 */
#include "engine/ui/graphic.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}
Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>();
}

void Graphic::SetAlpha(float a) {
    // NaN is tested apart, since clamping by comparison may let it through.
    color_.a = std::isnan(a) ? 0.0f : mathf::Clamp01(a);
}

void Graphic::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

} // namespace engine::ui
