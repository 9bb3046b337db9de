/*
 * Drives the home screen up to the tap that starts the level. Enabling it refreshes what it
 * displays, and Start wires the play button to PlayGame, which reports connectivity and the level
 * start before UIManager switches to the in-game screen. The wheel, daily and shop buttons share
 * one path that logs the click and asks the same switcher for their screen. Widgets are weak
 * references checked at each use, so a scene may leave some out.
 */
#include "shell/home_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/analytics_names.h"
#include "shell/gamemanager.h"
#include "shell/persistant_value.h"
#include "shell/practice.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_services.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

static void Click() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
}

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

// The booster offer is a separate object, so it has to be shown and hidden along with the screen.
void HomeUI::Show(bool value) {
    UIControl::Show(value);
    if (auto* offer = popUpBooster.Get()) offer->Show(value);
}

void HomeUI::OnEnable() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayBackGround();
    SetActive(settings, false);
    UpdateLevelAndMoney();
    UpdateRedCircle();
}

void HomeUI::Start() {
    if (auto* offer = popUpBooster.Get()) {
        Gamemanager* manager = Gamemanager::ins.Get();
        // Without a manager the offer is set up as for the green level, the same default
        // LogLevelStart uses.
        offer->Init(manager ? manager->levels : Stages::green);
        offer->Show(true);
    }
    if (auto* play = TapToStartButton.Get()) play->onClick.AddListener(this, &HomeUI::PlayGame);
}

void HomeUI::PlayGame() {
    // A second tap while the in-game screen takes over would count the level twice.
    if (played_) return;
    played_ = true;
    Click();
    CheckInternet();
    LogLevelStart();
    if (UIManager* ui = UIManager::ins.Get())
        ui->ShowUI(MenuUI::GamePlay);
    else
        engine::Log::Warning("HomeUI: no screen switcher to open the in-game screen");
    if (auto* offer = popUpBooster.Get()) offer->Show(false);
}

// Logs connectivity when it differs from the last result, so a steady connection is not reported
// at every level. With isCheckedInternet true and the last result true, losing the network logs
// FALSE_INGAME once, and the next offline start logs nothing. isCheckedInternet is not set here:
// while it is false, each call logs.
void HomeUI::CheckInternet() {
    PersistantValue* pv = PersistantValue::Instance(world());
    if (!pv) return;
    const bool reachable = IsNetworkReachable(world());
    if (reachable && (!pv->isCheckedInternet || !pv->lastCheckInternetInGame)) {
        LogAnalytics(world(), std::string(PreConsts::FB_INTERNET_CHECK_) + "TRUE_INGAME");
        pv->lastCheckInternetInGame = true;
    } else if (!reachable && (!pv->isCheckedInternet || pv->lastCheckInternetInGame)) {
        LogAnalytics(world(), std::string(PreConsts::FB_INTERNET_CHECK_) + "FALSE_INGAME");
        pv->lastCheckInternetInGame = false;
    }
}

void HomeUI::LogLevelStart() {
    if (InPractice()) return; // no level of the cycle starts
    const int day = Prefs::SAVELEVELSHOW();
    Gamemanager* manager = Gamemanager::ins.Get();
    const std::string name =
        std::string("_") + PreConsts::LevelName(manager ? manager->levels : Stages::green);
    // Compared before the counter moves below. With day 5 and the counter at 5 this is a first
    // start and the counter becomes 6; replaying day 5 then fails the test and logs a play event
    // instead.
    const bool firstStart = day >= Prefs::SAVE_START_LEVEL();
    const std::string start =
        LevelEvent(firstStart ? PreConsts::FB_START_LEVEL_ : PreConsts::FB_PLAY_LEVEL_, day, 9);
    // Each event goes out twice, with and without the minigame's name, so it can be counted per
    // game and overall.
    LogAnalytics(world(), start + name);
    LogAnalytics(world(), start);
    const std::string play = LevelEvent(PreConsts::FB_PLAY_LEVEL_, day, 10);
    LogAnalytics(world(), play + name);
    LogAnalytics(world(), play);
    if (firstStart) Prefs::AddSAVE_START_LEVEL(1);
}

void HomeUI::ShowSettings() {
    Click();
    if (auto* panel = settings.Get()) panel->SetActive(!panel->activeSelf());
}

void HomeUI::DisplayAndHideSettings(bool stage) {
    SetActive(settings, stage);
}

// The first map's opening passes false before its reveal and true after it, or at once when there
// are no bots.
void HomeUI::CheckMap1(bool check) {
    for (auto& option : optionButton) SetActive(option, check);
    if (auto* offer = popUpBooster.Get()) offer->Show(check);
}

// Both images stop taking taps together with the button, so no part of the play area reacts while
// the sprite shows the waiting state.
void HomeUI::CanPlayGame(bool check) {
    if (auto* image = imgTapToPlay.Get()) {
        image->raycastTarget = check;
        image->sprite = spriteWaitPlayGame[check ? 1 : 0];
    }
    if (auto* area = btnTapToPlay.Get()) area->raycastTarget = check;
    if (auto* play = TapToStartButton.Get()) play->SetInteractable(check);
}

static void OpenFromHome(engine::World& world, const char* button, MenuUI menu) {
    Click();
    // Logged before the screen is looked up, so a tap counts even when the scene cannot open
    // anything.
    LogAnalytics(world, std::string(PreConsts::FB_CLICK_BUTTON_) + button);
    UIManager* ui = UIManager::ins.Get();
    if (!ui) return;
    // Until the rewards screens are in the scene their buttons must not blank the screen.
    WARN_RETURN_IF(!ui->HasScreen(menu),
                   std::string("HomeUI: this scene has no screen for ") + std::string(ToString(menu)));
    ui->ShowUI(menu);
}

void HomeUI::ShowPopUpDaily() {
    OpenFromHome(world(), "DAILY", MenuUI::Daily);
}

void HomeUI::ShowSpinUI() {
    OpenFromHome(world(), "SPIN", MenuUI::SpinUI);
}

void HomeUI::ShowShopSkinUI() {
    OpenFromHome(world(), "SHOP", MenuUI::ShopSkinUI);
}

void HomeUI::UpdateRedCircle() {
    UIManager* ui = UIManager::ins.Get();
    SetActive(RedCircleSpin, Prefs::SAVEFREESPIN() > 0);
    // The daily dot needs the switcher, which holds the claim flag; without one it stays hidden.
    SetActive(RedCircleDaily, ui && !ui->claimToday);
    SetActive(RedCircleSkin, Prefs::HAVENEWSKIN() == 1);
}

} // namespace tenfold
