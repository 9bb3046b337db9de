#include "shell/lose_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/analytics_names.h"
#include "shell/gamemanager.h"
#include "shell/level_cycle.h"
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

void LoseUI::Start() {
    if (auto* b = retryLevelButton.Get()) b->onClick.AddListener(this, &LoseUI::RetryLevel);
    if (auto* b = nextLevelAdsButton.Get()) b->onClick.AddListener(this, &LoseUI::NextLevelAds);
}

void LoseUI::Fail(float delay) {
    UIManager* ui = UIManager::ins.Get();
    if (!ui) {
        engine::Log::Warning("LoseUI.Fail: no screen switcher in this scene");
        return;
    }
    if (!ui->DecideResult("LoseUI.Fail")) return;
    Invoke("Failmethod", delay, [this] { Failmethod(); });
}

void LoseUI::Failmethod() {
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::LoseUI);
    ShowInterstitial();
}

void LoseUI::OnEnable() {
    ShowMRecAds();
    if (recorded_) return;
    recorded_ = true;
    LogAnalytics(world(), LevelEvent(PreConsts::FB_LOSE_LEVEL_, Prefs::SAVELEVELSHOW()) + LevelNameSuffix());
    if (SoundPlayer* sound = SoundPlayer::Get()) {
        sound->StopBackGround();
        sound->StopAllSound();
        sound->StopOther(PreConsts::SOUND_ABOUTTOLOSE);
        sound->PlayOther(PreConsts::SOUND_LOSEGAME);
        sound->PlayLoseBG();
    }
    UpdateLevelAndMoney();
    world().System<RunTally>().LevelLost();
}

void LoseUI::OnDisable() {
    HideMRecAds();
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopLoseBackGround();
}

void LoseUI::OnDestroy() {
    // Every scene change destroys the screen; only one that was up has an ad to take down.
    if (!recorded_) return;
    HideMRecAds();
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->StopLoseBackGround();
}

void LoseUI::Leave() {
    claimed_ = true;
    if (auto* b = retryLevelButton.Get()) b->SetInteractable(false);
    if (auto* b = nextLevelAdsButton.Get()) b->SetInteractable(false);
}

void LoseUI::RetryLevel() {
    if (claimed_) return;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    Leave();
    world().clock.timeScale = 1.0f;
    // Not advanced: the same level again.
    world().scenes.LoadScene(ValidLevelIndex(Prefs::SAVELEVEL()));
}

void LoseUI::NextLevelAds() {
    if (claimed_) return;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    ShowRewarded([self = engine::Weak<LoseUI>(this)](bool earned) {
        if (LoseUI* lose = self.Get()) lose->OnSkipAd(earned);
    });
}

void LoseUI::OnSkipAd(bool earned) {
    if (!earned || claimed_) return;
    LogAnalytics(world(),
                 LevelEvent(PreConsts::FB_REWARD_NEXT_LEVEL_, Prefs::SAVELEVELSHOW()) + LevelNameSuffix());
    NextLevel();
}

void LoseUI::NextLevel() {
    if (claimed_) return;
    Leave();
    SaveNextLevel();
    UIControl::NextLevel();
}

} // namespace tenfold
