#include "shell/win_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/analytics_names.h"
#include "shell/gamemanager.h"
#include "shell/level_cycle.h"
#include "shell/persistant_value.h"
#include "shell/pop_up_complete.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/run_tally.h"
#include "shell/shell_ads.h"
#include "shell/shell_services.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

static std::string LevelNameSuffix() {
    Gamemanager* manager = Gamemanager::ins.Get();
    return std::string("_") + PreConsts::LevelName(manager ? manager->levels : Stages::green);
}

void WinUI::Start() {
    if (auto* b = nextLevelButton.Get()) b->onClick.AddListener(this, &WinUI::NextLevel);
    if (auto* b = stopSpinButton.Get()) b->onClick.AddListener(this, &WinUI::StopSpin);
}

void WinUI::Win(float delay) {
    UIManager* ui = UIManager::ins.Get();
    if (!ui) {
        engine::Log::Warning("WinUI.Win: no screen switcher in this scene");
        return;
    }
    if (!ui->DecideResult("WinUI.Win")) return;
    Invoke("Winmethod", delay, [this] { Winmethod(); });
}

void WinUI::Winmethod() {
    ShowWinUI();
    ShowInterstitial();
}

void WinUI::ShowWinUI() {
    if (Prefs::SAVELEVEL() != LEVEL_COUNT) {
        if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::WinUI);
        const int next = Prefs::SAVELEVEL();
        if (!Prefs::SAVERATE5STAR() && (next == 6 || next == 10))
            if (auto* rate = popUpRate.Get()) rate->Show(true);
        return;
    }
    // The last scene of the cycle closes the season instead; no coins are paid here.
    if (recorded_) return;
    recorded_ = true;
    LogAnalytics(world(), LevelEvent(PreConsts::FB_WIN_LEVEL_, Prefs::SAVELEVELSHOW()) + LevelNameSuffix());
    ShowDecoration();
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopBackGround();
    UpdateLevelAndMoney();
    SaveNextLevel();
    world().System<RunTally>().LevelWon();
    if (auto* complete = popUpComplete.Get())
        complete->Show(true);
    else
        engine::Log::Warning("WinUI: the season is complete but the scene has no season pop-up");
}

void WinUI::OnEnable() {
    ShowMRecAds();
    RecordWin();
}

void WinUI::RecordWin() {
    // A screen shown twice must not advance the level twice.
    if (recorded_) return;
    recorded_ = true;
    LogAnalytics(world(), LevelEvent(PreConsts::FB_WIN_LEVEL_, Prefs::SAVELEVELSHOW()) + LevelNameSuffix());
    ShowDecoration();
    if (SoundPlayer* sound = SoundPlayer::Get()) {
        sound->StopBackGround();
        sound->PlayOther(PreConsts::SOUND_WINGAME);
        sound->PlayWinBG();
    }
    UpdateLevelAndMoney();
    SaveNextLevel();
    world().System<RunTally>().LevelWon();
}

void WinUI::ShowDecoration() {
    const PersistantValue* pv = PersistantValue::Instance(world());
    const int played = pv ? pv->countGamePlayed : 0;
    const bool special = played >= 10 && played % 10 == 0;
    if (auto* go = specialObject.Get()) go->SetActive(special);
    if (auto* go = normalObject.Get()) go->SetActive(!special);
}

void WinUI::OnDisable() {
    HideMRecAds();
}

void WinUI::OnDestroy() {
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopWinBackGround();
}

void WinUI::NextLevel() {
    if (claimed_) return;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    ClaimAndLeave(0);
}

void WinUI::ClaimAndLeave(int extraCoins) {
    claimed_ = true;
    // Both buttons go dead at once: a second tap in the frames before the load pays again.
    if (auto* b = nextLevelButton.Get()) b->SetInteractable(false);
    if (auto* b = stopSpinButton.Get()) b->SetInteractable(false);
    Prefs::AddSAVEMONEY(static_cast<long long>(extraCoins) + 100);
    UIControl::NextLevel();
}

void WinUI::StopSpin() {
    if (claimed_) return;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    if (auto* bar = spinWin.Get()) bar->Stop();
    // The ad may end after this screen is gone: the callback must not reach a dead one.
    ShowRewarded([self = engine::Weak<WinUI>(this)](bool earned) {
        if (WinUI* win = self.Get()) win->OnMultiplierAd(earned);
    });
}

void WinUI::OnMultiplierAd(bool earned) {
    if (!earned || claimed_) return;
    claimed_ = true;
    if (auto* b = nextLevelButton.Get()) b->SetInteractable(false);
    if (auto* b = stopSpinButton.Get()) b->SetInteractable(false);
    LogAnalytics(world(),
                 LevelEvent(PreConsts::FB_REWARD_GOLD_LEVEL_, Prefs::SAVELEVELSHOW()) + LevelNameSuffix());
    StartSequence(PayMultiplier());
}

engine::Sequence WinUI::PayMultiplier() {
    co_await engine::WaitForSeconds(0.1f);
    const SpinWin* bar = spinWin.Get();
    countSpin = bar ? bar->amount() : 100;
    // The 100 of the plain claim is part of the amount shown, not added to it.
    ClaimAndLeave(countSpin - 100);
}

} // namespace tenfold
