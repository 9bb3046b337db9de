#pragma once
// An on/off switch. A click flips it; listeners hear the new value. The optional
// graphic (a check mark) is shown only while on.
#include "engine/ui/listeners.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

class Toggle final : public Selectable, public IPointerClickHandler {
public:
    Listeners<bool> onValueChanged;
    Weak<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& data) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

} // namespace engine::ui
