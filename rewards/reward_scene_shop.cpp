#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/visual/mesh.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "rewards/reward_scene.h"
#include "rewards/shop_skin_ui.h"
#include "shell/shell_layout.h"

namespace tenfold {

namespace ui = engine::ui;

static void BuildTile(engine::GameObject& go) {
    go.AddComponent<ui::RectTransform>()->SetSizeDelta({206, 206});
    auto* face = go.AddComponent<ui::Image>();
    face->sprite = "tile_skin";
    face->SetColor({0.22f, 0.25f, 0.35f, 1});
    face->cornerRadius = 30;
    go.AddComponent<ui::Button>()->targetGraphic = face;
    auto* tile = go.AddComponent<SkinUI>();
    tile->imgBorder = layout::Picture(&go, "imgBorder", "tile_border", {222, 222}, {}, layout::GOLD);
    // The figure stays whole: the lock and the tick take the top corners, the ribbon the foot.
    tile->imgSkin = layout::Picture(&go, "imgSkin", "", {140, 140}, {0, 18});
    tile->imgTick = layout::Picture(&go, "imgTick", "icon_tick", {64, 64}, {70, 70}, layout::GREEN);
    tile->lockObject = &layout::Picture(&go, "lockObject", "icon_lock", {60, 60}, {-70, 70})->gameObject();
    ui::Image* ribbon = layout::Picture(&go, "wornRibbon", "ribbon_worn", {206, 46}, {0, -80}, layout::GREEN);
    ribbon->cornerRadius = 12;
    ribbon->raycastTarget = false;
    layout::Label(&ribbon->gameObject(), "wornText", "IN USE", {200, 44}, {}, 32)->raycastTarget = false;
    tile->wornRibbon = &ribbon->gameObject();
    tile->imgBorder->gameObject().SetActive(false);
    tile->imgTick->gameObject().SetActive(false);
    ribbon->gameObject().SetActive(false);
}

// The figure the shop dresses, shaped like the runners: its body wears the skin. It stands
// before the camera while the shop is open.
static engine::visual::SkinnedMeshRenderer* BuildPreview(engine::World& world, ShopSkinUI& shop) {
    using engine::visual::PrimitiveType;
    engine::GameObject* model = world.CreateObject("ShopPreview");
    engine::visual::MaterialPalette paint;
    engine::GameObject* body = world.CreateObject("Body", model);
    body->transform().SetLocalPosition({0, 0.98f, 0});
    body->transform().SetLocalScale({0.62f, 0.45f, 0.5f});
    auto* skinned = body->AddComponent<engine::visual::SkinnedMeshRenderer>();
    skinned->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Capsule);
    engine::visual::PlacePrimitive(model, "Head", PrimitiveType::Sphere, {{0, 1.62f, 0}, {0.5f, 0.5f, 0.5f}},
                                   paint("PreviewSkin", engine::Color::Hex(0xF1C27D)));
    for (float side : {-1.0f, 1.0f})
        engine::visual::PlacePrimitive(model, "Leg", PrimitiveType::Capsule,
                                       {{side * 0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f}},
                                       paint("PreviewShoes", engine::Color::Hex(0xF5F5F5)));
    // A wall behind the figure hides the level, whose runners and markers would show
    // between the figure and the purchase buttons.
    engine::visual::PlacePrimitive(model, "Backdrop", PrimitiveType::Box, {{0, 1.0f, -1.5f}, {40, 40, 0.05f}},
                                   paint("PreviewBackdrop", engine::Color::Hex(0xCFE8FF)));
    model->SetActive(false);
    shop.previewModel = model;
    return skinned;
}

ShopSkinUI* BuildShopScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "ShopSkinUI");
    // The middle stays clear, so the preview model shows through between the two panels.
    ui::CreateInputBlocker(screen, "Backdrop");
    layout::Picture(screen, "TopBar", "panel_bar", {1080, 200}, {0, 860}, layout::PANEL);
    layout::Picture(screen, "BottomPanel", "panel_shop", {1080, 980}, {0, -470}, layout::PANEL);
    auto* shop = screen->AddComponent<ShopSkinUI>();
    shop->skinnedMesh = BuildPreview(parent->world(), *shop);
    // The open window between the top bar and the purchase buttons: the figure stands in it.
    shop->previewFrame = ui::CreateElement(screen, "previewFrame", {1080, 680}, {0, 420});

    ui::Button* back = layout::RoundedButton(screen, "Hide", "btn_exit", {120, 120}, {-440, 860});
    back->onClick.AddListener(shop, &ShopSkinUI::Hide);
    shop->textLevel = layout::Label(screen, "textLevel", "DAY 1", {400, 100}, {0, 860}, 64);
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    shop->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 860}, 56, layout::GOLD);

    ui::Button* buy =
        layout::RoundedButton(screen, "buyButton", "btn_buy", {400, 130}, {-230, 10}, layout::GOLD);
    layout::Picture(&buy->gameObject(), "CoinIcon", "icon_coin", {64, 64}, {-130, 0}, layout::WHITE);
    shop->priceText =
        layout::Label(&buy->gameObject(), "priceText", "", {260, 100}, {40, 0}, 56, layout::PANEL);
    shop->buyButton = buy;
    ui::Button* unlock =
        layout::RoundedButton(screen, "unlockButton", "btn_ads", {400, 130}, {230, 10}, layout::GREEN);
    layout::Picture(&unlock->gameObject(), "adsIcon", "icon_ads", {64, 64}, {-140, 0});
    shop->unlockText = layout::Label(&unlock->gameObject(), "unlockText", "", {280, 100}, {40, 0}, 44);
    shop->unlockButton = unlock;
    buy->gameObject().SetActive(false);
    unlock->gameObject().SetActive(false);

    // Three rows of tiles clear of the banner, whose top is 810 units below the centre.
    shop->spawnSkin = &ui::CreateElement(screen, "spawnSkin", {1000, 660}, {0, -200})->gameObject();
    shop->tileSpacing = 225;
    shop->skinTemplate = MakeTemplate("SkinUI", BuildTile);
    return shop;
}

} // namespace tenfold
