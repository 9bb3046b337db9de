/*
 * Runs the skin shop from opening to purchase. Each opening drops the old selection, makes the
 * tiles if they are not made yet, refreshes their locks, stands the figure before the camera and
 * marks the stored skin as worn. A tap is handled by the tile first, which then calls back into
 * OnChooseSkin to set the labels and the purchase buttons. Coins and rewarded ads are two routes
 * to the same SkinUI::UnlockSkin. Ownership is read again from Prefs at each decision, because the
 * tiles hold only copies.
 */
#include "rewards/shop_skin_ui.h"

#include <string>

#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/visual/camera.h"
#include "rewards/reward_sounds.h"
#include "rewards/skin_rules.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_ads.h"
#include "shell/shell_services.h"
#include "shell/ui_manager.h"

namespace tenfold {

static void SetMapVisible(bool visible) {
    Gamemanager* manager = Gamemanager::ins.Get();
    if (auto* map = manager ? manager->map.Get() : nullptr) map->SetActive(visible);
}

// Wired here rather than in OnEnable, which would add a further listener at each opening and run
// one tap several times.
void ShopSkinUI::Start() {
    if (auto* b = buyButton.Get()) b->onClick.AddListener(this, &ShopSkinUI::UnlockSkinCoin);
    if (auto* b = unlockButton.Get()) b->onClick.AddListener(this, &ShopSkinUI::UnlockSkinRewards);
}

void ShopSkinUI::OnEnable() {
    Prefs::SetHAVENEWSKIN(0);
    // Worked out before RefreshTiles, which copies the result to each tile.
    unlock1Day = LoanRunning(Prefs::SAVETIMEUNLOCKSKIN(), LocalNow(world()));
    UpdateLevelAndMoney();
    // Nothing is chosen yet, so nothing can be bought.
    selectedSkinUI.Reset();
    ShowPurchase(false);
    // The tiles have to exist before RefreshTiles sets their locks, and SetupPlayerShop comes last
    // because it puts the worn marks on top of that state.
    if (!appeared) MakeTiles();
    RefreshTiles();
    PlacePreview();
    SetupPlayerShop();
}

void ShopSkinUI::OnDisable() {
    if (auto* preview = skinnedMesh.Get()) preview->gameObject().SetActive(false);
    if (auto* model = previewModel.Get()) model->SetActive(false);
}

void ShopSkinUI::MakeTiles() {
    std::vector<DataSkin>* table = SceneSkins();
    WARN_RETURN_IF(!table, "ShopSkinUI: no level manager, so no skin table");
    WARN_RETURN_IF(!skinTemplate || !skinTemplate->build, "ShopSkinUI: no tile template");
    // Set only when both the table and the template are there, so after an early return above the
    // next opening tries again.
    appeared = true;
    engine::GameObject* parent = spawnSkin ? spawnSkin.Get() : &gameObject();
    for (std::size_t i = 0; i < table->size(); ++i) {
        const DataSkin& record = (*table)[i];
        engine::GameObject* go = world().Instantiate(skinTemplate->build, record.nameSkin, {}, {}, parent);
        auto* tile = go->GetComponent<SkinUI>();
        if (!tile) {
            engine::Log::Warning("ShopSkinUI: the tile template has no SkinUI");
            world().Destroy(go);
            return;
        }
        // Tiles fill row by row, centred on the parent. With 4 columns and a spacing of 225, tile
        // 5 is in column 1 of row 1, at x = (1 - 1.5) * 225 = -112.5 and y = -225.
        const int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
        if (auto* rect = go->GetComponent<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(
                {(static_cast<float>(column) - 0.5f * static_cast<float>(columns - 1)) * tileSpacing,
                 -static_cast<float>(row) * tileSpacing});
        tile->id = static_cast<int>(i);
        tile->price = record.price;
        tile->adsPrice = record.rewardsMaximum;
        tile->material = record.material;
        if (auto* picture = tile->imgSkin.Get()) picture->sprite = record.imgSkin;
        tile->skinCurrent = record.skinCurrent;
        tile->skinUsing = record.skinUsing;
        tile->SetBorder(record.skinCurrent);
        tile->SetTick(record.skinCurrent);
        tile->shop = this;
        // The tile calls this at the end of ChooseSkin, when its border, tick and preview are
        // already set.
        tile->OnChooseSkinAction = [this](SkinUI& chosen) { OnChooseSkin(chosen); };
        skinUIs.emplace_back(tile);
    }
}

void ShopSkinUI::RefreshTiles() {
    // Skins may have been won on the wheel since the tiles were made.
    std::vector<DataSkin>* table = SceneSkins();
    for (auto& weak : skinUIs) {
        SkinUI* tile = weak.Get();
        if (!tile) continue;
        // Without a table nothing counts as owned, and only a running loan keeps the locks off.
        tile->checkUnlock = table && OwnsSkin(*table, tile->id);
        tile->unlock1Day = unlock1Day;
        tile->ShowLocked(!tile->checkUnlock && !unlock1Day);
    }
}

void ShopSkinUI::ClearSelection() {
    for (auto& weak : skinUIs)
        if (SkinUI* tile = weak.Get()) {
            tile->SetBorder(false);
            tile->SetTick(false);
        }
}

void ShopSkinUI::Preview(const std::shared_ptr<engine::visual::Material>& material) {
    if (auto* preview = skinnedMesh.Get(); preview && material) preview->SetSharedMaterial(material);
}

void ShopSkinUI::PlacePreview() {
    auto* preview = skinnedMesh.Get();
    if (!preview) return;
    // Without a separate model the skinned body itself is placed and shown.
    engine::GameObject* model = previewModel ? previewModel.Get() : &preview->gameObject();
    auto* camera = engine::visual::Camera::Main(world());
    auto* frame = previewFrame.Get();
    if (camera && frame) {
        // Whichever camera the level uses, the figure stands whole in the open window: at
        // the depth where its height fills three quarters of the window, upright, facing the eye.
        auto& input = world().System<engine::input::InputSystem>();
        // The window's middle, bottom and top are taken to screen pixels; the bottom and top at
        // depth 1 then give the world height the window covers there.
        const engine::ui::Rect r = frame->CanvasBounds();
        const engine::Vector2 mid = input.CanvasToScreen({r.x + r.width / 2, r.y + r.height / 2});
        const engine::Vector2 low = input.CanvasToScreen({r.x + r.width / 2, r.y});
        const engine::Vector2 high = input.CanvasToScreen({r.x + r.width / 2, r.y + r.height});
        const float span =
            (camera->ScreenToWorldPoint({high.x, high.y, 1}) - camera->ScreenToWorldPoint({low.x, low.y, 1}))
                .Magnitude();
        // With a perspective camera the covered height grows in proportion to depth, so the figure
        // fills three quarters where 0.75 * span * depth equals its height. A span of 0.5 gives
        // 1.9 / 0.375, about 5.07; the window is then 2.53 high. A zero span falls back to 5
        // instead of dividing by zero.
        const float depth = span > 0 ? PREVIEW_HEIGHT / (0.75f * span) : 5.0f;
        const engine::Vector3 centre = camera->ScreenToWorldPoint({mid.x, mid.y, depth});
        engine::Transform& t = model->transform();
        // The model's origin is at its feet, so it goes half a height (0.95) below the window's
        // centre.
        t.SetPosition(centre - engine::Vector3::Up() * (PREVIEW_HEIGHT / 2));
        engine::Vector3 toEye = camera->transform().position() - centre;
        // Dropping the vertical part keeps the figure upright under a tilted camera. If the eye is
        // almost straight above or below, no direction is left and the old facing stays.
        toEye.y = 0;
        if (toEye.SqrMagnitude() > 1e-6f) t.SetForward(toEye);
    } else if (camera) {
        engine::Transform& eye = camera->transform();
        // With no frame to measure, the figure stands five units ahead of the eye and a little
        // low.
        model->transform().SetPosition(eye.position() + eye.forward() * 5.0f - eye.up() * 0.3f);
        model->transform().LookAt(eye.position());
    }
    model->SetActive(true);
    preview->gameObject().SetActive(true);
}

void ShopSkinUI::SetupPlayerShop() {
    SetMapVisible(false);
    ClearSelection();
    std::vector<DataSkin>* table = SceneSkins();
    if (!table || table->empty()) return;
    int current = Prefs::SAVESKINCURRENT();
    // OwnsSkin also rejects ids outside the table, so after this fallback the index below is in
    // range; entry 0 exists because the table is not empty.
    if (!OwnsSkin(*table, current)) {
        current = 0;
        Prefs::SetSAVESKINCURRENT(0);
    }
    Preview((*table)[static_cast<std::size_t>(current)].material);
    // Tiles are in table order, so the id is also the tile's index. There can be fewer tiles than
    // records if MakeTiles stopped early.
    if (current < static_cast<int>(skinUIs.size()))
        if (SkinUI* tile = skinUIs[static_cast<std::size_t>(current)].Get()) {
            tile->ShowLocked(false);
            tile->SetBorder(true);
            tile->SetTick(true);
        }
}

void ShopSkinUI::ShowPurchase(bool visible) {
    if (auto* b = buyButton.Get()) b->gameObject().SetActive(visible);
    if (auto* b = unlockButton.Get()) b->gameObject().SetActive(visible);
}

static std::string UnlockText(int watched, int needed) {
    return "UNLOCK " + std::to_string(watched) + "/" + std::to_string(needed);
}

void ShopSkinUI::OnChooseSkin(SkinUI& skinUI) {
    selectedSkinUI = &skinUI;
    if (auto* t = priceText.Get()) t->SetText(std::to_string(skinUI.price));
    if (auto* t = unlockText.Get())
        t->SetText(UnlockText(Prefs::GET_SKIN_REWARD_PROCESS_(skinUI.id), skinUI.adsPrice));
    // Stored ownership decides, not the tile's copy: a skin won on the wheel is no longer for sale.
    std::vector<DataSkin>* table = SceneSkins();
    // A skin worn only on loan is not owned, so it is still offered.
    ShowPurchase(!(table && OwnsSkin(*table, skinUI.id)));
}

void ShopSkinUI::UnlockSkinCoin() {
    Click();
    SkinUI* tile = selectedSkinUI.Get();
    std::vector<DataSkin>* table = SceneSkins();
    if (!tile || !table) return;
    // Checked before any coins are taken, so a skin that is already owned is never charged again.
    if (OwnsSkin(*table, tile->id)) {
        ShowPurchase(false);
        return;
    }
    // The exact price is enough: 500 coins buy a skin priced 500 and leave 0, while 499 change
    // nothing.
    if (Prefs::SAVEMONEY() < tile->price) return;
    const DataSkin* record = SkinOf(*table, tile->id);
    LogAnalytics(world(), std::string(PreConsts::FB_BUY_SKIN_GOLD_) + (record ? record->nameSkin : ""));
    // Widened before the negation; the returned balance goes straight to the label.
    const int left = Prefs::AddSAVEMONEY(-static_cast<long long>(tile->price));
    if (auto* t = textMoney.Get()) t->SetText(std::to_string(left));
    tile->UnlockSkin();
    ShowPurchase(false);
}

void ShopSkinUI::UnlockSkinRewards() {
    Click();
    SkinUI* tile = selectedSkinUI.Get();
    std::vector<DataSkin>* table = SceneSkins();
    if (!tile || !table || OwnsSkin(*table, tile->id)) return;
    // The answer may come after the shop or the tile is gone, so both are held weakly. The tile is
    // captured now so that the ad counts for the skin it was started for, even if another is
    // selected by then.
    engine::Weak<ShopSkinUI> self(this);
    engine::Weak<SkinUI> chosen(tile);
    ShowRewarded([self, chosen](bool earned) {
        if (ShopSkinUI* shop = self.Get(); shop && earned) shop->OnSkinAd(chosen);
    });
}

void ShopSkinUI::OnSkinAd(engine::Weak<SkinUI> chosen) {
    SkinUI* tile = chosen.Get();
    std::vector<DataSkin>* table = SceneSkins();
    if (!tile || !table) return;
    const DataSkin* record = SkinOf(*table, tile->id);
    // Ownership is checked again because it may have changed while the ad ran.
    if (!record || OwnsSkin(*table, tile->id)) return;
    LogAnalytics(world(), std::string(PreConsts::FB_REWARD_SKIN_) + record->nameSkin);
    const int watched = Prefs::AddSKIN_REWARD_PROCESS(tile->id, 1);
    if (auto* t = unlockText.Get()) t->SetText(UnlockText(watched, record->rewardsMaximum));
    // The count is stored per skin, so ads add up across visits. RED needs 2: the first ad shows
    // "UNLOCK 1/2" and the second unlocks it.
    if (watched >= record->rewardsMaximum) {
        tile->UnlockSkin();
        // If another tile has been selected meanwhile, the buttons belong to that one and stay as
        // they are.
        if (selectedSkinUI == tile) ShowPurchase(false);
    }
}

void ShopSkinUI::Hide() {
    Click();
    SetMapVisible(true);
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::HomeUI);
}

} // namespace tenfold
