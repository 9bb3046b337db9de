/*
 * Builds the win screen, the lose screen and the season pop-up. Each starts as a hidden layout
 * screen with a backdrop, receives its component, and then gets its elements in drawing order,
 * with pointers to the ones that change stored in the component's fields. The two result screens
 * share the day and coin row and the ribbon helper. The win screen also sets up the SpinWin bar,
 * whose zones, centres and needle must line up with the amounts SpinWin looks up. Result buttons
 * are handed over as references, with no click listener attached here.
 */
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "framework/item_pool_manager.h"
#include "shell/lose_ui.h"
#include "shell/pop_effect.h"
#include "shell/pop_up_complete.h"
#include "shell/screen_burst.h"
#include "shell/shell_layout.h"
#include "shell/shell_scene.h"
#include "shell/win_ui.h"

namespace tenfold {

namespace ui = engine::ui;

// The result screens keep every control above the MREC, which the ad manager centres with
// its bottom edge 100 units over the screen's bottom: on the reference canvas its top is
// 90 units above the centre.
static void DayAndCoins(engine::GameObject* screen, UIControl* control) {
    // Works through UIControl, the base that both result screens' components share. The label's
    // top edge is at 630, 10 units below the ribbon's lower edge at 640.
    control->textLevel = layout::Label(screen, "textLevel", "DAY 1", {600, 80}, {0, 590}, 60);
    layout::Picture(screen, "CoinIcon", "icon_coin", {80, 80}, {250, 870}, layout::GOLD);
    control->textMoney = layout::Label(screen, "textMoney", "0", {240, 80}, {400, 870}, 56, layout::GOLD);
}

// Returns the ribbon's object so that the win screen can switch between two of them; the lose
// screen has one and drops the result.
static engine::GameObject* Ribbon(engine::GameObject* screen, const char* name, const char* sprite,
                                  const char* headline, engine::Color color, engine::Color ink) {
    ui::Image* ribbon = layout::Picture(screen, name, sprite, {900, 180}, {0, 730}, color);
    ribbon->cornerRadius = 36;
    layout::Label(&ribbon->gameObject(), "Headline", headline, {860, 160}, {}, 92, ink);
    return &ribbon->gameObject();
}

// One coloured zone of the multiplier bar with its amount; `from` and `to` are needle x.
static ui::Text* MultiplierZone(engine::GameObject* bar, float from, float to, engine::Color color) {
    // For the zone from -360 to -216 the width is 144 and the centre -288. The picture is drawn
    // 138 wide, 3 units short on each side, so neighbouring zones show a gap of 6.
    const float width = to - from, centre = (from + to) / 2;
    ui::Image* zone = layout::Picture(bar, "Zone", "bar_zone", {width - 6, 92}, {centre, 0}, color);
    zone->cornerRadius = 14;
    return layout::Label(&zone->gameObject(), "Amount", "", {width, 80}, {}, 44, {0.1f, 0.08f, 0.2f, 1});
}

WinUI* BuildWinScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "WinUI");
    layout::Backdrop(screen);
    auto* win = screen->AddComponent<WinUI>();
    win->normalObject =
        Ribbon(screen, "normalObject", "win_ribbon", "YOU WIN!", layout::ACCENT, layout::WHITE);
    win->specialObject = Ribbon(screen, "specialObject", "win_ribbon_special", "10TH GAME! x2", layout::GOLD,
                                {0.25f, 0.12f, 0.02f, 1});
    // Both ribbons occupy the same place, so one has to be hidden; the normal one is the default.
    win->specialObject->SetActive(false);
    DayAndCoins(screen, win);

    // The multiplier bar: the needle's x runs from -360 to 360 over the 200, 300, 500,
    // 300 and 200 zones.
    auto* bar =
        layout::Picture(screen, "SpinWin", "multiplier_bar", {740, 110}, {0, 460}, {0.1f, 0.08f, 0.2f, 1});
    bar->cornerRadius = 20;
    auto* spin = bar->gameObject().AddComponent<SpinWin>();
    const engine::Color outer{0.55f, 0.75f, 1.0f, 1}, middle{0.45f, 0.9f, 0.55f, 1};
    // Six edges bound five zones. They only draw the bar: the amount shown comes from
    // MultiplierAmount at the needle's x, so moving an edge here calls for the matching change
    // there. The middle zone runs from -72.5 to 73, which puts its centre at 0.25.
    const float edges[] = {-360, -216, -72.5f, 73, 216, 360};
    const engine::Color colors[] = {outer, layout::GOLD, middle, layout::GOLD, outer};
    for (int i = 0; i < 5; ++i) {
        ui::Text* amount = MultiplierZone(&bar->gameObject(), edges[i], edges[i + 1], colors[i]);
        // Text and centre are pushed as a pair, because SpinWin::OnEnable walks both lists by the
        // same index and writes into each text the amount found at its centre.
        spin->zoneTexts.emplace_back(amount);
        spin->zoneCentres.push_back((edges[i] + edges[i + 1]) / 2);
    }
    // A child of the bar, so its x of 0 is the bar's middle and SpinWin can use it directly as the
    // swing position. Made after the zones, it lies over them, and at 150 tall on a 110 bar it
    // sticks out 20 units above and below.
    spin->rect = layout::Picture(&bar->gameObject(), "rect", "needle", {16, 150}, {0, 0}, layout::WHITE)
                     ->gameObject()
                     .GetComponent<ui::RectTransform>();
    win->spinWin = spin;

    ui::Button* stop =
        layout::RoundedButton(screen, "StopSpin", "btn_ads", {560, 120}, {0, 320}, layout::GREEN);
    layout::Picture(&stop->gameObject(), "adsIcon", "icon_ads", {70, 70}, {-200, 0});
    layout::Picture(&stop->gameObject(), "CoinIcon", "icon_coin", {56, 56}, {-110, 0}, layout::GOLD);
    // A starting text only: SpinWin::ReadAmount replaces it with the amount under the needle.
    spin->textButton = layout::Label(&stop->gameObject(), "textButton", "500", {300, 100}, {50, 0}, 64);
    win->stopSpinButton = stop;

    // The lowest control of this screen: its bottom edge is at 135, 45 units clear of the MREC's
    // top at 90.
    ui::Button* next = layout::RoundedButton(screen, "NextLevel", "btn_claim", {420, 100}, {0, 185});
    layout::Picture(&next->gameObject(), "CoinIcon", "icon_coin", {56, 56}, {-110, 0}, layout::GOLD);
    // This label is not stored in a field, unlike `textButton`, so its amount is a fixed caption.
    layout::Label(&next->gameObject(), "Amount", "100", {200, 90}, {40, 0}, 52);
    win->nextLevelButton = next;

    // Last, so the confetti falls over the whole screen.
    engine::GameObject* confetti = &ui::CreatePanel(screen, "PopEffectUI")->gameObject();
    auto* winConfetti = confetti->AddComponent<PopEffectUI>();
    AddScreenConfetti(*confetti, *winConfetti);
    win->popEffect = winConfetti;
    return win;
}

LoseUI* BuildLoseScreen(engine::GameObject* parent) {
    engine::GameObject* screen = layout::Screen(parent, "LoseUI");
    layout::Backdrop(screen);
    auto* lose = screen->AddComponent<LoseUI>();
    Ribbon(screen, "Ribbon", "lose_ribbon", "LEVEL FAILED", {0.35f, 0.38f, 0.52f, 1}, layout::WHITE);
    DayAndCoins(screen, lose);

    // Its lower edge is at 345 and the retry button's upper edge at 300, so the two large targets
    // stay 45 units apart.
    ui::Button* skip =
        layout::RoundedButton(screen, "NextLevelAds", "btn_ads", {560, 150}, {0, 420}, layout::GREEN);
    layout::Picture(&skip->gameObject(), "adsIcon", "icon_ads", {70, 70}, {-200, 0});
    layout::Label(&skip->gameObject(), "Label", "SKIP", {220, 100}, {10, 0}, 60);
    layout::Picture(&skip->gameObject(), "skipIcon", "icon_skip", {80, 80}, {170, 0});
    lose->nextLevelAdsButton = skip;

    // Ends at 180, which keeps it 90 units above the MREC's top.
    ui::Button* retry = layout::RoundedButton(screen, "RetryLevel", "btn_retry", {420, 120}, {0, 240});
    layout::Picture(&retry->gameObject(), "retryIcon", "icon_retry", {80, 80}, {-110, 0});
    layout::Label(&retry->gameObject(), "Label", "RETRY", {240, 100}, {40, 0}, 56);
    lose->retryLevelButton = retry;
    return lose;
}

PopUpComplete* BuildSeasonPopUp(engine::GameObject* parent) {
    engine::GameObject* popUp = layout::Screen(parent, "PopUpComplete");
    // Much denser than the default DIM, 0.92 against 0.7, so little of the screen below shows
    // through.
    layout::Backdrop(popUp, {0.05f, 0.05f, 0.12f, 0.92f});
    auto* complete = popUp->AddComponent<PopUpComplete>();

    // The money rain falls behind the texts.
    engine::GameObject* rain = &ui::CreatePanel(popUp, "MoneyRain")->gameObject();
    auto* pool = rain->AddComponent<ItemPoolManager>();
    // Weak, because the function below captures it and may not assume that the rain object still
    // exists when it runs. A plain pointer could dangle there.
    engine::Weak<engine::GameObject> rainWeak(rain);
    complete->pool = pool;
    // Turns a bare object into one bill: parent, rect, picture, then ItemPool. If the rain object
    // is gone, parenting is skipped and the rest is still set up.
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
    // Five columns 210 units apart, near the top of the canvas, whose edge is at 960. A bill is 90
    // wide, so the outermost ones reach 465 of the 540 units on either side.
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

    // Made after the texts and the button, so this confetti lies over them, while the money rain
    // stays behind.
    engine::GameObject* confetti = &ui::CreatePanel(popUp, "PopEffectUI")->gameObject();
    auto* seasonConfetti = confetti->AddComponent<PopEffectUI>();
    AddScreenConfetti(*confetti, *seasonConfetti);
    complete->popEffect = seasonConfetti;
    return complete;
}

} // namespace tenfold
