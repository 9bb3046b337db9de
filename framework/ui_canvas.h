#pragma once
// The home menu of a standalone minigame scene: settings opens the game chooser, the
// other buttons open their pop-ups through the panel registry.
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/base_panel.h"

namespace tenfold {

class UICanvas final : public BasePanel {
public:
    static constexpr const char* CHOOSE_GAME_SCENE = "ChooseGameScene";

    engine::Weak<engine::ui::Button> settingButton;
    engine::Weak<engine::ui::Button> spinButton;
    engine::Weak<engine::ui::Button> giftButton;
    engine::Weak<engine::ui::Button> shopButton;
    engine::Weak<engine::ui::Button> skinButton;
    engine::Weak<engine::ui::Text> coinText;  // rich text
    engine::Weak<engine::ui::Text> levelText; // rich text
    engine::Weak<engine::GameObject> dragToMove;
    engine::Weak<engine::GameObject> tapToPlay;
    std::string preStringLevelText = "Level ";

    void SetLevelText(int level);

protected:
    void Start() override;

private:
    void OnSetting();
    void OnSpin();
    void OnGift();
    void OnShop();
    void OnSkin();
};

} // namespace tenfold
