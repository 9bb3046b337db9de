/*
 * Walks a root canvas from the top down and hands the visitor each active object with its
 * geometry, sort order and group state worked out. VisitCanvas builds the Frame for the root and
 * visits it; Walk then derives a new Frame for each child from its parent's and recurses. Because
 * a frame is copied at each level, a change made for one branch does not reach its siblings.
 */
#include "engine/ui/ui_tree.h"

#include <typeinfo>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

struct Frame {
    Affine2 toCanvas;
    Vector2 size;
    Vector2 pivot;
    int sortOrder;
    GroupState group;
};

// The components a walk cares about, found with one pass over the object.
struct Parts {
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;
    bool hasGroup = false;
};

// Exact type comparisons settle the common components cheaply, leaving dynamic_cast for other
// types and only until a graphic is found. The first graphic in component order wins.
Parts Classify(const GameObject& go) {
    Parts parts;
    for (auto& c : go.components()) {
        const std::type_info& type = typeid(*c);
        if (type == typeid(RectTransform))
            parts.rect = static_cast<RectTransform*>(c.get());
        else if (type == typeid(Canvas))
            parts.canvas = static_cast<Canvas*>(c.get());
        else if (type == typeid(CanvasGroup))
            parts.hasGroup = true;
        else if (type == typeid(Image) || type == typeid(Text))
            parts.graphic = parts.graphic ? parts.graphic : static_cast<Graphic*>(c.get());
        else if (!parts.graphic)
            parts.graphic = dynamic_cast<Graphic*>(c.get());
    }
    return parts;
}

// Takes two passes so that the order of groups on an object does not matter: a group that ignores
// its parents first clears the inherited state, then all enabled groups are applied. Alphas
// multiply, so 0.5 under 0.5 gives 0.25, and the two flags can only be switched off.
GroupState Combine(GroupState above, const GameObject& go) {
    GroupState state = above;
    for (auto& c : go.components())
        if (auto* group = dynamic_cast<CanvasGroup*>(c.get());
            group && group->enabled() && group->ignoreParentGroups)
            state = {};
    for (auto& c : go.components()) {
        auto* group = dynamic_cast<CanvasGroup*>(c.get());
        if (!group || !group->enabled()) continue;
        state.alpha *= group->alpha();
        state.interactable = state.interactable && group->interactable;
        state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    }
    return state;
}

void Walk(GameObject& go, Canvas& root, const Frame& parent,
          const std::function<void(const ElementVisit&)>& visit) {
    // Returning before the visit skips the children too, so an inactive object hides its whole
    // subtree.
    if (!go.activeSelf() || go.IsDestroyed()) return;
    const Parts parts = Classify(go);
    Frame here = parent;
    if (parts.canvas && parts.canvas != &root) {
        if (!parts.canvas->enabled()) return;
        // Without overrideSorting a nested canvas keeps the order it inherited: its own sortOrder
        // of 5 under a root at 0 still gives 0.
        if (parts.canvas->overrideSorting) here.sortOrder = parts.canvas->sortOrder;
    }
    // The flag from Classify spares objects without a group the casts in Combine.
    if (parts.hasGroup) here.group = Combine(parent.group, go);
    RectTransform* rect = parts.rect;
    Rect localRect;
    Vector2 pivotAt;
    if (rect) {
        // Size and pivot position come from the parent's frame, not from `here`, which is being
        // overwritten for the children.
        here.size = rect->SizeIn(parent.size);
        pivotAt = rect->PivotPositionIn(parent.size, parent.pivot);
        here.toCanvas = parent.toCanvas * LocalAffine(go.transform(), pivotAt);
        here.pivot = rect->pivot();
        // A 200×100 element with pivot (0.5, 0.5) gets {-100, -50, 200, 100}.
        localRect = {-here.size.x * here.pivot.x, -here.size.y * here.pivot.y, here.size.x, here.size.y};
    } else {
        const Vector3 p = go.transform().localPosition();
        pivotAt = {p.x, p.y};
        here.toCanvas = parent.toCanvas * LocalAffine(go.transform(), pivotAt);
        // A plain object has no rectangle, so its children are laid out in a parent of zero size.
        here.size = {};
        here.pivot = {};
    }
    visit({go, rect, parts.graphic, root, here.toCanvas, localRect, parent.size, parent.pivot, pivotAt,
           here.sortOrder, here.group});
    // By index: a visitor may not reparent, but the list must not be copied per element either.
    const auto& children = go.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) Walk(children[i]->gameObject(), root, here, visit);
}

} // namespace

void VisitCanvas(Canvas& root, const std::function<void(const ElementVisit&)>& visit) {
    GameObject& go = root.gameObject();
    if (!root.isActiveAndEnabled() || go.IsDestroyed()) return;
    auto* rect = go.GetComponent<RectTransform>();
    const Vector2 size = root.size();
    const Vector2 pivot = rect ? rect->pivot() : Vector2{0.5f, 0.5f};
    // Moving the origin to the pivot puts the canvas's lower corner at (0, 0): at 1080×1920 with a
    // centred pivot it moves by (540, 960), and the local rectangle starts at (-540, -960).
    // EffectiveGroup supplies the starting group state, which Walk then only combines downwards.
    Frame top{Affine2::Translation({size.x * pivot.x, size.y * pivot.y}), size, pivot, root.sortOrder,
              EffectiveGroup(go)};
    visit({go,
           rect,
           Classify(go).graphic,
           root,
           top.toCanvas,
           {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y},
           size,
           pivot,
           {size.x * pivot.x, size.y * pivot.y},
           root.sortOrder,
           top.group});
    const auto& children = go.transform().children();
    for (std::size_t i = 0; i < children.size(); ++i) Walk(children[i]->gameObject(), root, top, visit);
}

} // namespace engine::ui
