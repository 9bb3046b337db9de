#pragma once
// The wheel pop-up of the standalone menu; its close button hides it, its spin button
// does nothing.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/base_panel.h"
#include "framework/ui_panel_template_attr.h"

namespace tenfold {

class PopUpSpin final : public BasePanel {
public:
    static constexpr UIPanelTemplateAttr uiPanelTemplate{"PopUp/PopUpSpin", "Canvas/PopUp"};

    engine::Weak<engine::ui::Button> closeButton;
    engine::Weak<engine::ui::Button> spinButton;
    engine::Weak<engine::ui::Text> freeSpinText;

protected:
    void Start() override;
};

} // namespace tenfold
