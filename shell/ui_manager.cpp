/*
 * Opens one screen at a time for a level scene. Awake publishes this manager in `ins` and then
 * picks the first screen from the stored claim time, the stored daily number and the local clock.
 * Other code reaches it through `ins` and changes screens with ShowUI, which records the value in
 * `shown_` and passes it on to the screens that are set.
 */
#include "shell/ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/daily_due.h"
#include "shell/game_play_ui.h"
#include "shell/home_ui.h"
#include "shell/lose_ui.h"
#include "shell/practice.h"
#include "shell/prefs.h"
#include "shell/reward_screens.h"
#include "shell/run_tally.h"
#include "shell/shell_services.h"
#include "shell/win_ui.h"

namespace tenfold {

engine::Weak<UIManager> UIManager::ins;

void UIManager::Awake() {
    ins = this;
    OpenFirstScreen();
}

void UIManager::OnDestroy() {
    // A newer manager may already have taken `ins` when this one goes; clearing it without the
    // test would drop that one.
    if (ins == this) ins.Reset();
}

void UIManager::OpenFirstScreen() {
    lastTimeString = Prefs::SAVETIMEDAILY();
    lastNumberDaily = Prefs::SAVENUMBERDAILY();
    currentTime = LocalNow(world());
    const DailyOffer offer = DailyDueTest(lastTimeString, lastNumberDaily, currentTime);
    // Practice goes straight to play; the daily reward waits for the cycle.
    if (!offer.due || InPractice()) {
        ShowUI(MenuUI::HomeUI);
        return;
    }
    claimToday = false;
    PopUpDailyBase* daily = popUpDaily.Get();
    if (!daily) {
        engine::Log::Info("daily reward of day " + std::to_string(offer.day) +
                          " is due but the scene has no daily pop-up: opening the home screen");
        ShowUI(MenuUI::HomeUI);
        return;
    }
    // Day and time are set before ShowUI, so the pop-up already has them when it becomes visible.
    daily->SetDay(offer.day);
    daily->SetOpenPopupTime(currentTime);
    ShowUI(MenuUI::Daily);
}

void UIManager::ShowUI(MenuUI menu) {
    // A minigame's late switch to its own panel never takes a result screen away.
    const bool resultShown = shown_ == MenuUI::WinUI || shown_ == MenuUI::LoseUI;
    // The range test relies on the in-game values lying between GamePlay and Paper in the order of
    // MenuUI.
    if (resultShown && menu >= MenuUI::GamePlay && menu <= MenuUI::Paper) return;
    shown_ = menu;
    world().System<RunTally>().ScreenShown(menu);
    if (auto* s = homeUI.Get()) s->Show(menu == MenuUI::HomeUI);
    // The play screen gets the value itself, not a yes or no, because several menu values share
    // it.
    if (auto* s = gamePlay.Get()) s->Show(menu);
    if (auto* s = winUI.Get()) s->Show(menu == MenuUI::WinUI);
    if (auto* s = loseUI.Get()) s->Show(menu == MenuUI::LoseUI);
    if (auto* s = spinUI.Get()) s->Show(menu == MenuUI::SpinUI);
    if (auto* s = shopSkinUI.Get()) s->Show(menu == MenuUI::ShopSkinUI);
    if (auto* s = popUpDaily.Get()) s->Show(menu == MenuUI::Daily);
}

bool UIManager::HasScreen(MenuUI menu) const {
    switch (menu) {
    case MenuUI::None:
        return true;
    case MenuUI::HomeUI:
        return homeUI.IsAlive();
    case MenuUI::WinUI:
        return winUI.IsAlive();
    case MenuUI::LoseUI:
        return loseUI.IsAlive();
    case MenuUI::SpinUI:
        return spinUI.IsAlive();
    case MenuUI::ShopSkinUI:
        return shopSkinUI.IsAlive();
    case MenuUI::Daily:
        return popUpDaily.IsAlive();
    default:
        return gamePlay.IsAlive();
    }
}

bool UIManager::DecideResult(std::string_view by) {
    WARN_RETURN_VALUE_IF(resultDecided_, false,
                         std::string(by) + " ignored: this level's result is already decided");
    // Nothing here clears the latch, so it lasts as long as this manager does.
    resultDecided_ = true;
    return true;
}

} // namespace tenfold
