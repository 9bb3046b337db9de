/*
 * Carries a win from the first call to the next scene. Win hands the delay to the shared result
 * logic, Winmethod opens the screen, and enabling it brings OnEnable to RecordWin, which saves the
 * advanced level before the player has chosen anything. The claim buttons therefore only pay and
 * leave: both paths end in ClaimAndLeave, which takes the choice, adds the coins and loads the
 * stored scene. `recorded_` guards the counters, the taken choice guards the payout.
 */
#include "shell/win_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/level_cycle.h"
#include "shell/persistant_value.h"
#include "shell/pop_up_complete.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/run_tally.h"
#include "shell/shell_ads.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

void WinUI::Start() {
    ListenToChoices(this, &WinUI::NextLevel, &WinUI::StopSpin);
}

std::array<engine::ui::Button*, 2> WinUI::ChoiceButtons() {
    return {nextLevelButton.Get(), stopSpinButton.Get()};
}

void WinUI::Win(float delay) {
    DecideResultOrPractice("WinUI.Win", "Winmethod", delay, true, [this] { Winmethod(); });
}

void WinUI::Winmethod() {
    ShowWinUI();
    // An interstitial at once would hide the celebration; the season's close has none.
    if (celebrationSeconds > 0 && gameObject().activeInHierarchy()) {
        StartSequence(CelebrateThenAd());
        return;
    }
    ShowInterstitial();
}

engine::Sequence WinUI::CelebrateThenAd() {
    SetChoicesInteractable(false);
    if (auto* confetti = popEffect.Get()) confetti->PlayPopEffect(false);
    co_await engine::WaitForSeconds(celebrationSeconds);
    ShowInterstitial();
    if (!ChoiceTaken()) SetChoicesInteractable(true);
}

void WinUI::SetChoicesInteractable(bool interactable) {
    for (engine::ui::Button* b : ChoiceButtons())
        if (b) b->SetInteractable(interactable);
}

void WinUI::ShowWinUI() {
    if (Prefs::SAVELEVEL() != LEVEL_COUNT) {
        if (UIManager* ui = UIManager::ins.Get()) ui->ShowUI(MenuUI::WinUI);
        // Read again on purpose: ShowUI enables this screen, and RecordWin then stores the next
        // build index. The rating pop-up is thus tied to the level coming up, not the one just
        // won.
        const int next = Prefs::SAVELEVEL();
        if (!Prefs::SAVERATE5STAR() && (next == 6 || next == 10))
            if (auto* rate = popUpRate.Get()) rate->Show(true);
        return;
    }
    // The last scene of the cycle closes the season instead; no coins are paid here.
    if (!RecordWin(true)) return;
    if (auto* complete = popUpComplete.Get())
        complete->Show(true);
    else
        engine::Log::Warning("WinUI: the season is complete but the scene has no season pop-up");
}

void WinUI::OnEnable() {
    ShowMRecAds();
    RecordWin(false);
}

bool WinUI::RecordWin(bool seasonComplete) {
    // A screen shown twice must not advance the level twice.
    if (recorded_) return false;
    recorded_ = true;
    LogLevelEvent(PreConsts::FB_WIN_LEVEL_);
    ShowDecoration();
    if (SoundPlayer* sound = SoundPlayer::Get()) {
        sound->StopBackGround();
        if (!seasonComplete) {
            sound->PlayOther(PreConsts::SOUND_WINGAME);
            sound->PlayWinBG();
        }
    }
    // The texts are filled before the counters advance, so the screen shows the day just won.
    UpdateLevelAndMoney();
    SaveNextLevel();
    world().System<RunTally>().LevelWon();
    return true;
}

void WinUI::ShowDecoration() {
    const PersistantValue* pv = PersistantValue::Instance(world());
    const int played = pv ? pv->countGamePlayed : 0;
    // Games 10, 20 and 30 get the special decoration; 0 and 11 get the normal one.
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
    if (!ClickChoice()) return;
    ClaimAndLeave(0);
}

void WinUI::ClaimAndLeave(int extraCoins) {
    TakeChoice();
    Prefs::AddSAVEMONEY(static_cast<long long>(extraCoins) + 100);
    // The qualified call skips virtual dispatch; a plain NextLevel() would come back to this
    // class's button handler.
    UIControl::NextLevel();
}

void WinUI::StopSpin() {
    if (!ClickChoice()) return;
    if (auto* bar = spinWin.Get()) bar->Stop();
    // The ad may end after this screen is gone: the callback must not reach a dead one.
    ShowRewarded([self = engine::Weak<WinUI>(this)](bool earned) {
        if (WinUI* win = self.Get()) win->OnMultiplierAd(earned);
    });
}

void WinUI::OnMultiplierAd(bool earned) {
    // An ad that earned nothing leaves the choice open, and a claim made meanwhile wins over a
    // late reward.
    if (!earned || ChoiceTaken()) return;
    TakeChoice();
    LogLevelEvent(PreConsts::FB_REWARD_GOLD_LEVEL_);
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
