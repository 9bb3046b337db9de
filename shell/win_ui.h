#pragma once
// The win screen. A minigame calls Win(delay); after the delay the screen opens (or, on the
// tenth scene of the cycle, the season-complete pop-up), the level counters advance once,
// and the player takes 100 coins or stops the multiplier needle for a rewarded ad.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "shell/pop_effect.h"
#include "shell/result_ui.h"
#include "shell/reward_screens.h"
#include "shell/spin_win.h"

namespace tenfold {

class PopUpComplete;

class WinUI final : public ResultUI {
public:
    engine::Weak<SpinWin> spinWin;
    engine::Weak<engine::GameObject> normalObject;  // decoration of an ordinary win
    engine::Weak<engine::GameObject> specialObject; // decoration of every tenth game
    int countSpin = 0;                              // coins read from the bar when the ad pays
    engine::Weak<PopUpRateBase> popUpRate;          // may be empty
    engine::Weak<PopUpComplete> popUpComplete;
    // The two claim buttons, disabled once one of them has been taken.
    engine::Weak<engine::ui::Button> nextLevelButton;
    engine::Weak<engine::ui::Button> stopSpinButton;
    // The screen's own confetti; may be empty.
    engine::Weak<PopEffectUI> popEffect;
    // Seconds the celebration plays before the interstitial is asked for; the claim
    // buttons wait with it, so no tap lands on the ad as it comes up.
    float celebrationSeconds = 1.5f;

    // The level is won; the screen opens after `delay` seconds. Only the first result of a
    // scene counts.
    void Win(float delay);
    void ShowWinUI();
    // Buttons.
    void NextLevel() override; // 100 coins and the next level
    void StopSpin();           // freezes the needle and asks for the multiplier ad

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::array<engine::ui::Button*, 2> ChoiceButtons() override;

private:
    void Winmethod();
    // Event, decoration, counters: once per scene; false when already recorded. The
    // season's close skips the win jingle.
    bool RecordWin(bool seasonComplete);
    void ShowDecoration();
    void OnMultiplierAd(bool earned);
    engine::Sequence PayMultiplier();
    engine::Sequence CelebrateThenAd();
    void SetChoicesInteractable(bool interactable);
    void ClaimAndLeave(int extraCoins);
    bool recorded_ = false;
};

} // namespace tenfold
