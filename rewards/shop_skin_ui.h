#pragma once
// The skin shop: one tile per skin of the table over a preview model. An owned skin is worn
// by a tap; a locked one is previewed and can be bought for its price in coins or unlocked
// by watching its number of rewarded ads (progress is stored per skin). For 24 hours after
// the loan of every skin was granted, every skin can be worn.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/visual/renderer.h"
#include "framework/object_template.h"
#include "rewards/skin_ui.h"
#include "shell/ui_control.h"

namespace tenfold {

class ShopSkinUI final : public UIControl {
public:
    std::vector<engine::Weak<SkinUI>> skinUIs;                     // in table order
    ObjectTemplateRef skinTemplate;                                // one SkinUI tile
    engine::Weak<engine::visual::SkinnedMeshRenderer> skinnedMesh; // the preview figure's body
    engine::Weak<engine::GameObject> previewModel;                 // the whole figure, feet at its origin
    engine::Weak<engine::ui::RectTransform> previewFrame;          // where on screen it stands
    engine::Weak<engine::GameObject> spawnSkin;                    // parent of the tiles
    bool appeared = false;                                         // the tiles are made
    bool unlock1Day = false;
    engine::Weak<engine::ui::Text> priceText;
    engine::Weak<engine::ui::Text> unlockText; // "UNLOCK n/m"
    engine::Weak<engine::ui::Button> buyButton;
    engine::Weak<engine::ui::Button> unlockButton;
    engine::Weak<SkinUI> selectedSkinUI;
    int columns = 4;            // tiles a row
    float tileSpacing = 250.0f; // canvas units between tile centres

    void OnChooseSkin(SkinUI& skinUI);
    void UnlockSkinCoin();
    void UnlockSkinRewards();
    // The back button.
    void Hide();
    void SetupPlayerShop();

    // For the tiles: every tile's border and tick off.
    void ClearSelection();
    void Preview(const std::shared_ptr<engine::visual::Material>& material);

    // The figure's height in metres, feet to the top of its head.
    static constexpr float PREVIEW_HEIGHT = 1.9f;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MakeTiles();
    void RefreshTiles();
    void ShowPurchase(bool visible);
    void OnSkinAd(engine::Weak<SkinUI> tile);
    void PlacePreview();
};

} // namespace tenfold
