#pragma once
// The skin pop-up of the standalone menu; its back button hides it.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/base_panel.h"
#include "framework/ui_panel_template_attr.h"

namespace tenfold {

class PopUpSkin final : public BasePanel {
public:
    static constexpr UIPanelTemplateAttr uiPanelTemplate{"PopUp/PopUpSkin", "Canvas/PopUp"};

    engine::Weak<engine::ui::Button> backButton;

protected:
    void Start() override;
};

} // namespace tenfold
