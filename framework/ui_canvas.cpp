/*
 * Wires the home menu's buttons to their handlers and fills the level label. Start pairs each
 * button with a member function in one table; settings leaves for another scene, while the rest
 * ask PanelManager for a pop-up.
 */
#include "framework/ui_canvas.h"

#include "engine/scene/world.h"
#include "framework/panel_manager.h"
#include "framework/pop_up_gift.h"
#include "framework/pop_up_shop.h"
#include "framework/pop_up_skin.h"
#include "framework/pop_up_spin.h"

namespace tenfold {

void UICanvas::SetLevelText(int level) {
    // With the default prefix, level 7 reads "Level 7".
    if (levelText) levelText->SetText(preStringLevelText + std::to_string(level));
}

void UICanvas::Start() {
    BasePanel::Start();
    const std::pair<engine::ui::Button*, void (UICanvas::*)()> wiring[] = {
        {settingButton.Get(), &UICanvas::OnSetting}, {spinButton.Get(), &UICanvas::OnSpin},
        {giftButton.Get(), &UICanvas::OnGift},       {shopButton.Get(), &UICanvas::OnShop},
        {skinButton.Get(), &UICanvas::OnSkin},
    };
    for (auto [button, action] : wiring)
        if (button) button->onClick.AddListener(this, action);
}

void UICanvas::OnSetting() {
    world().scenes.LoadScene(CHOOSE_GAME_SCENE);
}

void UICanvas::OnSpin() {
    PanelManager::Show<PopUpSpin>();
}

void UICanvas::OnGift() {
    // Clearing the flag makes the pop-up's close button just hide it, without a victory or lose
    // pop-up following.
    if (auto* gift = PanelManager::Show<PopUpGift>()) gift->isCompleteGame = false;
}

void UICanvas::OnShop() {
    PanelManager::Show<PopUpShop>();
}

void UICanvas::OnSkin() {
    PanelManager::Show<PopUpSkin>();
}

} // namespace tenfold
