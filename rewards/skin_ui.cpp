/*
 * Handles one shop tile: its marks, its lock and what a tap does. A tap either wears the skin,
 * which updates the table, the level's player and Prefs together, or only tries it on the preview
 * figure. Both paths end by calling the shop back, which decides on the purchase buttons. The shop
 * calls UnlockSkin once the price or the ads are paid.
 */
#include "rewards/skin_ui.h"

#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "rewards/reward_sounds.h"
#include "rewards/shop_skin_ui.h"
#include "rewards/skin_rules.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_services.h"

namespace tenfold {

// Locked skins show their colour dimmed.
static constexpr float LOCKED_SHADE = 0.4f;

void SkinUI::Start() {
    if (auto* button = GetComponent<engine::ui::Button>())
        button->onClick.AddListener(this, &SkinUI::ChooseSkin);
}

void SkinUI::SetBorder(bool on) {
    if (auto* border = imgBorder.Get()) border->gameObject().SetActive(on);
}

void SkinUI::SetTick(bool on) {
    if (auto* tick = imgTick.Get()) tick->gameObject().SetActive(on);
    if (auto* ribbon = wornRibbon.Get()) ribbon->SetActive(on);
}

void SkinUI::ShowLocked(bool locked) {
    if (auto* picture = imgSkin.Get()) {
        // Starts from the material's colour each time, so repeated calls do not darken the picture
        // further. Locked, a channel of 0.5 becomes 0.2.
        engine::Color look = material ? material->color() : engine::Color::White();
        if (locked) look = {look.r * LOCKED_SHADE, look.g * LOCKED_SHADE, look.b * LOCKED_SHADE, 1};
        picture->SetColor(look);
    }
    if (auto* lock = lockObject.Get()) lock->SetActive(locked);
}

void SkinUI::ChooseSkin() {
    Click();
    std::vector<DataSkin>* table = SceneSkins();
    const DataSkin* record = table ? SkinOf(*table, id) : nullptr;
    LogAnalytics(world(), std::string(PreConsts::FB_USE_SKIN_) + (record ? record->nameSkin : std::string()));
    ShopSkinUI* owner = shop.Get();
    if ((table && OwnsSkin(*table, id)) || unlock1Day) {
        if (table) MarkWorn(*table, id);
        // This clears every tile, this one included, so it has to come before the marks are set.
        if (owner) owner->ClearSelection();
        SetBorder(true);
        SetTick(true);
        if (owner) owner->Preview(material);
        DressLevelPlayer(material);
        Prefs::SetSAVESKINCURRENT(id);
    } else {
        // A locked skin is only tried on the preview; what the player wears stays as stored.
        if (owner)
            for (auto& tile : owner->skinUIs)
                if (SkinUI* t = tile.Get()) t->SetBorder(false);
        if (owner) owner->Preview(material);
        SetBorder(true);
    }
    if (OnChooseSkinAction) OnChooseSkinAction(*this);
}

void SkinUI::UnlockSkin() {
    if (ShopSkinUI* owner = shop.Get()) owner->ClearSelection();
    SetBorder(true);
    SetTick(true);
    ShowLocked(false);
    checkUnlock = true; // selecting it again offers no purchase
    // Ownership is stored under the id, which is what OwnsSkin reads from now on.
    Prefs::SETHAVESKIN(id, true);
    if (std::vector<DataSkin>* table = SceneSkins()) MarkWorn(*table, id);
    skinCurrent = skinUsing = true;
    if (ShopSkinUI* owner = shop.Get()) owner->Preview(material);
    DressLevelPlayer(material);
    Prefs::SetSAVESKINCURRENT(id);
}

} // namespace tenfold
