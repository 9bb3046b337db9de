#pragma once
// The lose pop-up of the standalone menu: the ad and the retry button both play the
// scene again.
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/base_panel.h"
#include "framework/ui_panel_template_attr.h"

namespace tenfold {

class PopUpLose final : public BasePanel {
public:
    static constexpr UIPanelTemplateAttr uiPanelTemplate{"PopUp/PopUpLose", "Canvas/PopUp"};

    engine::Weak<engine::ui::Text> coinText;
    engine::Weak<engine::ui::Button> adsButton;
    engine::Weak<engine::ui::Button> retryButton;

protected:
    void Start() override;

private:
    void Replay();
};

} // namespace tenfold
