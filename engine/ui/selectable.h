#pragma once
// Base of the controls a player presses. Interactable only while its own flag and every
// canvas group above allow it; a control that is not interactable still catches the
// touch (nothing under it is pressed) but does nothing with it.
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"

namespace engine::ui {

class Graphic;

enum class SelectionState { Normal, Pressed, Disabled };

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    // The graphic a renderer tints by state; optional.
    Weak<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    // For the renderer: pressed while a pointer that went down on it is held.
    SelectionState state() const;
    bool isPressed() const { return pressed_ && IsInteractable(); }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

} // namespace engine::ui
