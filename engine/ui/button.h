#pragma once
// A button: a click runs its listeners once, if it is interactable at that moment.
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Button final : public Selectable, public IPointerClickHandler {
public:
    Listeners<> onClick;

    void OnPointerClick(PointerEventData& data) override;
};

} // namespace engine::ui
