/*
 * Takes a lost level from Fail to the player's choice. Failmethod is handed on as the action for
 * the result; it shows the screen, and the first OnEnable records the loss. Both buttons go
 * through ClickChoice, but retry takes the choice at once, while the skip takes it only when the
 * ad reports a reward.
 */
#include "shell/lose_ui.h"

#include "engine/scene/world.h"
#include "shell/level_cycle.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/run_tally.h"
#include "shell/shell_ads.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

void LoseUI::Start() {
    ListenToChoices(this, &LoseUI::RetryLevel, &LoseUI::NextLevelAds);
}

std::array<engine::ui::Button*, 2> LoseUI::ChoiceButtons() {
    return {retryLevelButton.Get(), nextLevelAdsButton.Get()};
}

void LoseUI::Fail(float delay) {
    DecideResultOrPractice("LoseUI.Fail", "Failmethod", delay, false, [this] { Failmethod(); });
}

void LoseUI::Failmethod() {
    if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::LoseUI);
    ShowInterstitial();
}

void LoseUI::OnEnable() {
    ShowMRecAds();
    // Enabling the screen again brings back the ad but stops here, so the loss is logged and
    // counted once.
    if (recorded_) return;
    recorded_ = true;
    LogLevelEvent(PreConsts::FB_LOSE_LEVEL_);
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

void LoseUI::RetryLevel() {
    if (!ClickChoice()) return;
    TakeChoice();
    world().clock.timeScale = 1.0f;
    // Not advanced: the same level again.
    world().scenes.LoadScene(ValidLevelIndex(Prefs::SAVELEVEL()));
}

void LoseUI::NextLevelAds() {
    if (!ClickChoice()) return;
    ShowRewarded([self = engine::Weak<LoseUI>(this)](bool earned) {
        if (LoseUI* lose = self.Get()) lose->OnSkipAd(earned);
    });
}

void LoseUI::OnSkipAd(bool earned) {
    // An ad without a reward leaves the choice untaken, and a reward that comes in after a retry
    // is dropped.
    if (!earned || ChoiceTaken()) return;
    LogLevelEvent(PreConsts::FB_REWARD_NEXT_LEVEL_);
    NextLevel();
}

void LoseUI::NextLevel() {
    if (ChoiceTaken()) return;
    // Taken before saving, so a repeated call cannot advance the level twice.
    TakeChoice();
    SaveNextLevel();
    // Qualified because a plain call would re-enter this override.
    UIControl::NextLevel();
}

} // namespace tenfold
