#pragma once
// The gift pop-up of the standalone menu. Closing it after a finished game opens the
// victory or the lose pop-up; its open button does nothing yet.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/base_panel.h"
#include "framework/ui_panel_template_attr.h"

namespace tenfold {

class PopUpGift final : public BasePanel {
public:
    static constexpr UIPanelTemplateAttr uiPanelTemplate{"PopUp/PopUpGift", "Canvas/PopUp"};

    engine::Weak<engine::ui::Button> closeButton;
    engine::Weak<engine::ui::Button> openButton;
    engine::Weak<engine::ui::Text> percentText;
    bool isCompleteGame = false;
    bool isWin = false;

protected:
    void Start() override;

private:
    void OnClose();
};

} // namespace tenfold
