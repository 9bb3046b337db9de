#pragma once
// A placeholder for pop-ups by kind; nothing is shown through it yet.
#include "engine/scene/component.h"

namespace tenfold {

enum class Popup : int { None = 0, Settings = 1 };

class PopupManager final : public engine::Component {
public:
    static engine::Weak<PopupManager> ins;

    void ShowPopup(Popup) {}

protected:
    void Awake() override { ins = this; }
};

} // namespace tenfold
