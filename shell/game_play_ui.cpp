/*
 * Switches the in-game panels by menu value and runs the countdown that opens play. Show with
 * GamePlay, or ZoGame, leads to StartCountdown, whose sequence counts down and ends in BeginPlay,
 * where the manager is started and observers are told. A flag limits this to one run per screen
 * object. References to scene objects are weak and tested at each use, so an unset panel is
 * skipped.
 */
#include "shell/game_play_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "shell/gamemanager.h"
#include "shell/persistant_value.h"
#include "shell/practice.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_texts.h"

namespace tenfold {

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// Relies on the enum's order: GamePlay is 2 and Paper 10, with the minigames between them. A new
// minigame value placed after Paper would leave this screen hidden.
static bool InGame(MenuUI menu) {
    const int value = static_cast<int>(menu);
    return value >= static_cast<int>(MenuUI::GamePlay) && value <= static_cast<int>(MenuUI::Paper);
}

static bool WithJoystick(MenuUI menu) {
    return menu == MenuUI::Green || menu == MenuUI::Bomb || menu == MenuUI::HideAndSeek ||
           menu == MenuUI::Jumping || menu == MenuUI::Survival;
}

void GamePlayUI::Show(MenuUI menuUI) {
    // The screen is shown before anything else because StartCountdown, further down, refuses to
    // run while this object is inactive.
    UIControl::Show(InGame(menuUI));
    SetActive(joystickCanvas, WithJoystick(menuUI));
    SetActive(bombGameUI, menuUI == MenuUI::Bomb);
    SetActive(hideAndSeekGameUI, menuUI == MenuUI::HideAndSeek);
    SetActive(survivalGameUI, menuUI == MenuUI::Survival);
    SetActive(jumpingGameUI, menuUI == MenuUI::Jumping);
    SetActive(marbleGameUI, menuUI == MenuUI::Marble);
    SetActive(pullGameUI, menuUI == MenuUI::Pull);
    SetActive(paperGameUI, menuUI == MenuUI::Paper);
    if (menuUI != MenuUI::GamePlay) return;
    if (auto* bar = boosterUI.Get()) bar->ShowMain(true);
    // Sent on each Show with GamePlay, even when the countdown has already run and is refused
    // below.
    Observer::Instance().Notify(ObserverKey::ReadyGame);
    StartCountdown();
}

void GamePlayUI::OnEnable() {
    SetActive(settings, false);
    UpdateLevelAndMoney();
}

void GamePlayUI::Update() {
    engine::GameObject* stick = joystick.Get();
    if (!stick) return;
    const Gamemanager* manager = Gamemanager::ins.Get();
    // Without a manager this is false, so the stick is hidden then as well as before the start and
    // after the end of play.
    const bool live = manager && manager->startLevel && !manager->gameOver;
    if (stick->activeSelf() != live) stick->SetActive(live);
}

void GamePlayUI::ZoGame() {
    StartCountdown();
}

void GamePlayUI::StartCountdown() {
    // Twice would notify "StartGame" twice and count the game twice.
    WARN_RETURN_IF(countdownStarted_, "GamePlayUI: the countdown has already run in this scene");
    // Tested before the flag is set, so a call made while the screen is hidden does not use up the
    // only countdown and a later call can still start it.
    WARN_RETURN_IF(!gameObject().activeInHierarchy(),
                   "GamePlayUI: the countdown needs the in-game screen on screen");
    countdownStarted_ = true;
    StartSequence(CountDown());
}

engine::Sequence GamePlayUI::CountDown() {
    if (auto* bar = boosterUI.Get()) bar->gameObject().SetActive(false);
    if (auto* text = txtCountDown.Get()) text->SetText(CountdownText(timeWaitPlayGame));
    co_await engine::WaitForSeconds(1.0f);
    // From 3 the label shows 3, 2 and 1 and then the ready text, each for a second, so play begins
    // after four seconds, not three. The field itself is counted down and does not keep its
    // starting value.
    while (timeWaitPlayGame > 0) {
        timeWaitPlayGame -= 1;
        if (auto* text = txtCountDown.Get())
            text->SetText(timeWaitPlayGame <= 0 ? PreConsts::TXT_READY : CountdownText(timeWaitPlayGame));
        co_await engine::WaitForSeconds(1.0f);
    }
    BeginPlay();
}

void GamePlayUI::BeginPlay() {
    if (auto* bar = boosterUI.Get()) bar->gameObject().SetActive(true);
    Gamemanager* manager = Gamemanager::ins.Get();
    // The manager starts before the StartGame notice at the end, so observers hear of play only
    // once the manager, the panels and the arrows have been dealt with.
    if (manager) manager->StartGame();
    // Practice rounds are left out of the count of games played.
    if (PersistantValue* pv = PersistantValue::Instance(world()); pv && !InPractice()) ++pv->countGamePlayed;
    SetActive(panelStartGame, false);
    if (manager && manager->levels == Stages::glass) {
        SetActive(CntrlrPanel, true);
        if (Prefs::SAVELEVELGLASS() > 3) SetActive(midArrow, true);
    }
    Observer::Instance().Notify(ObserverKey::StartGame);
}

void GamePlayUI::SetTurnLight(bool activeRed) {
    SetActive(redLight, activeRed);
    SetActive(greenLight, !activeRed);
}

void GamePlayUI::ShowSettings() {
    if (auto* panel = settings.Get()) panel->SetActive(!panel->activeSelf());
}

void GamePlayUI::DisplayAndHideSettings(bool stage) {
    SetActive(settings, stage);
}

} // namespace tenfold
