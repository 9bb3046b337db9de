#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "framework/item_pool_manager.h"
#include "shell/lose_ui.h"
#include "shell/pop_effect.h"
#include "shell/pop_up_complete.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"
#include "shell/win_ui.h"

namespace tenfold {

namespace ui = engine::ui;

static void DayAndCoins(engine::GameObject* screen, UIControl* control) {
    control->textLevel = layout::Label(screen, "textLevel", "DAY 1", {600, 110}, {0, 560}, 84);
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 860}, layout::GOLD);
    control->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 860}, 56, layout::GOLD);
}

WinUI* BuildWinScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "WinUI");
    layout::Backdrop(screen);
    auto* win = screen->AddComponent<WinUI>();
    win->normalObject =
        &layout::Picture(screen, "normalObject", "win_ribbon", {900, 300}, {0, 740})->gameObject();
    win->specialObject =
        &layout::Picture(screen, "specialObject", "win_ribbon_special", {900, 300}, {0, 740}, layout::GOLD)
             ->gameObject();
    win->specialObject->SetActive(false);
    DayAndCoins(screen, win);

    // The multiplier bar: its needle swings over the 200, 300 and 500 zones.
    auto* bar = layout::Picture(screen, "SpinWin", "multiplier_bar", {860, 120}, {0, 160});
    auto* spin = bar->gameObject().AddComponent<SpinWin>();
    spin->rect = layout::Picture(&bar->gameObject(), "rect", "needle", {24, 170}, {0, 0})
                     ->gameObject()
                     .GetComponent<ui::RectTransform>();
    win->spinWin = spin;

    ui::Button* stop =
        layout::RoundedButton(screen, "StopSpin", "btn_ads", {560, 170}, {0, -160}, layout::GREEN);
    layout::Picture(&stop->gameObject(), "adsIcon", "icon_ads", {70, 70}, {-200, 0});
    spin->textButton = layout::Label(&stop->gameObject(), "textButton", "500", {300, 120}, {30, 0}, 64);
    win->stopSpinButton = stop;

    ui::Button* next = layout::RoundedButton(screen, "NextLevel", "btn_claim", {420, 130}, {0, -420});
    layout::Picture(&next->gameObject(), "CoinIcon", "icon_coin", {60, 60}, {-110, 0}, layout::GOLD);
    layout::Label(&next->gameObject(), "Amount", "100", {200, 100}, {40, 0}, 56);
    win->nextLevelButton = next;
    return win;
}

LoseUI* BuildLoseScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "LoseUI");
    layout::Backdrop(screen);
    auto* lose = screen->AddComponent<LoseUI>();
    layout::Picture(screen, "Ribbon", "lose_ribbon", {900, 300}, {0, 740}, {0.6f, 0.6f, 0.7f, 1});
    DayAndCoins(screen, lose);

    ui::Button* skip =
        layout::RoundedButton(screen, "NextLevelAds", "btn_ads", {560, 170}, {0, -160}, layout::GREEN);
    layout::Picture(&skip->gameObject(), "adsIcon", "icon_ads", {70, 70}, {-200, 0});
    layout::Picture(&skip->gameObject(), "skipIcon", "icon_skip", {90, 90}, {40, 0});
    lose->nextLevelAdsButton = skip;

    ui::Button* retry = layout::RoundedButton(screen, "RetryLevel", "btn_retry", {420, 130}, {0, -420});
    layout::Picture(&retry->gameObject(), "retryIcon", "icon_retry", {90, 90}, {});
    lose->retryLevelButton = retry;
    return lose;
}

PopUpComplete* BuildSeasonPopUp(engine::GameObject* parent) {
    engine::GameObject* popUp = layout::Screen(parent, "PopUpComplete");
    layout::Backdrop(popUp, {0.05f, 0.05f, 0.12f, 0.92f});
    auto* complete = popUp->AddComponent<PopUpComplete>();

    // The money rain falls behind the texts.
    engine::GameObject* rain = &ui::CreatePanel(popUp, "MoneyRain")->gameObject();
    auto* pool = rain->AddComponent<ItemPoolManager>();
    engine::Weak<engine::GameObject> rainWeak(rain);
    complete->pool = pool;
    complete->moneyTemplate = MakeTemplate("Money", [rainWeak](engine::GameObject& go) {
        if (auto* holder = rainWeak.Get()) go.transform().SetParent(&holder->transform(), false);
        auto* rect = go.AddComponent<ui::RectTransform>();
        rect->SetSizeDelta({90, 50});
        auto* image = go.AddComponent<ui::Image>();
        image->sprite = "money";
        image->SetColor(layout::GREEN);
        image->raycastTarget = false;
        go.AddComponent<ItemPool>();
    });
    for (float x : {-420.0f, -210.0f, 0.0f, 210.0f, 420.0f}) complete->listSpawnPos.push_back({x, 900, 0});

    complete->seasonText =
        layout::Label(popUp, "seasonText", "SEASON 1", {900, 160}, {0, 520}, 110, layout::GOLD);
    layout::Picture(popUp, "CoinIcon", "icon_coin", {100, 100}, {-160, 200}, layout::GOLD);
    complete->currentMoneyText = layout::Label(popUp, "currentMoneyText", "0", {400, 120}, {60, 200}, 80);
    complete->moneyCollectedInSeasonText =
        layout::Label(popUp, "moneyCollectedInSeasonText", "", {800, 90}, {0, 40}, 48);

    ui::Button* next =
        layout::RoundedButton(popUp, "OnContinueButtonClick", "btn_continue", {480, 150}, {0, -560});
    layout::Caption(next, "Label", "CONTINUE");
    complete->continueButton = next;

    engine::GameObject* confetti = &ui::CreatePanel(popUp, "PopEffectUI")->gameObject();
    complete->popEffect = confetti->AddComponent<PopEffectUI>();
    return complete;
}

} // namespace tenfold
