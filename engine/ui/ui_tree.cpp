#include "engine/ui/ui_tree.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {

struct Frame {
    Affine2 toCanvas;
    Vector2 size;
    Vector2 pivot;
    int sortOrder;
    GroupState group;
};

GroupState Combine(GroupState above, const GameObject& go) {
    GroupState state = above;
    for (auto* group : go.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        if (group->ignoreParentGroups) state = {};
    }
    for (auto* group : go.GetComponents<CanvasGroup>()) {
        if (!group->enabled()) continue;
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

void Walk(GameObject& go, Canvas& root, const Frame& parent,
          const std::function<void(const ElementVisit&)>& visit) {
    if (!go.activeSelf() || go.IsDestroyed()) return;
    Frame here = parent;
    if (auto* nested = go.GetComponent<Canvas>(); nested && nested != &root) {
        if (!nested->enabled()) return;
        if (nested->overrideSorting) here.sortOrder = nested->sortOrder;
    }
    here.group = Combine(parent.group, go);
    auto* rect = go.GetComponent<RectTransform>();
    Rect localRect;
    if (rect) {
        here.size = rect->SizeIn(parent.size);
        const Vector2 pivotAt = rect->PivotPositionIn(parent.size, parent.pivot);
        here.toCanvas = parent.toCanvas * LocalAffine(go.transform(), pivotAt);
        here.pivot = rect->pivot();
        localRect = {-here.size.x * here.pivot.x, -here.size.y * here.pivot.y, here.size.x, here.size.y};
    } else {
        const Vector3 p = go.transform().localPosition();
        here.toCanvas = parent.toCanvas * LocalAffine(go.transform(), {p.x, p.y});
        here.size = {};
        here.pivot = {};
    }
    visit({go, rect, root, here.toCanvas, localRect, parent.size, parent.pivot, here.sortOrder, here.group});
    auto children = go.transform().children();
    for (auto* child : children) Walk(child->gameObject(), root, here, visit);
}

} // namespace

void VisitCanvas(Canvas& root, const std::function<void(const ElementVisit&)>& visit) {
    GameObject& go = root.gameObject();
    if (!root.isActiveAndEnabled() || go.IsDestroyed()) return;
    auto* rect = go.GetComponent<RectTransform>();
    const Vector2 size = root.size();
    const Vector2 pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
    Frame top{Affine2::Translation({size.x * pivot.x, size.y * pivot.y}), size, pivot, root.sortOrder,
              EffectiveGroup(go)};
    visit({go,
           rect,
           root,
           top.toCanvas,
           {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
           size,
           pivot,
           root.sortOrder,
           top.group});
    auto children = go.transform().children();
    for (auto* child : children) Walk(child->gameObject(), root, top, visit);
}

} // namespace engine::ui
