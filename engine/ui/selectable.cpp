/*
 * Tracks the pressed flag and derives the visible state from it and interactability, which is
 * recomputed from the own flag, enabled state and canvas groups on each query.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine::ui {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    // Otherwise a control switched back on would still show as pressed.
    if (!value) pressed_ = false;
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && EffectiveGroup(gameObject()).interactable;
}

SelectionState Selectable::state() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    return pressed_ ? SelectionState::Pressed : SelectionState::Normal;
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
}

void Selectable::OnDisable() {
    pressed_ = false;
}

} // namespace engine::ui
