/*
 * Combines the canvas groups from an object upwards into one state. Without any enabled group the
 * result is full alpha with both flags true.
 */
#include "engine/ui/canvas_group.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float a) {
    // A NaN kept here would spread through every product in EffectiveGroup.
    alpha_ = std::isnan(a) ? 0.0f : mathf::Clamp01(a);
}

GroupState EffectiveGroup(const GameObject& object) {
    GroupState state;
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        for (auto* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            state.alpha *= group->alpha();
            state.interactable = state.interactable && group->interactable;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            // Other groups on this same object still count; only its parents are cut off.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) break;
    }
    return state;
}

} // namespace engine::ui
