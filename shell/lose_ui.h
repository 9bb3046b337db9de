#pragma once
// The lose screen. A minigame calls Fail(delay); after the delay the screen opens, and the
// player retries the same level or watches a rewarded ad to skip it without coins.
#include "shell/result_ui.h"

namespace tenfold {

class LoseUI final : public ResultUI {
public:
    // The choice buttons, disabled once one of them has been taken.
    engine::Weak<engine::ui::Button> retryLevelButton;
    engine::Weak<engine::ui::Button> nextLevelAdsButton;

    // The level is lost; the screen opens after `delay` seconds. Only the first result of a
    // scene counts.
    void Fail(float delay);
    // Buttons.
    void RetryLevel();
    void NextLevelAds();
    // The level counts as passed, without coins.
    void NextLevel() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    std::array<engine::ui::Button*, 2> ChoiceButtons() override;

private:
    void Failmethod();
    void OnSkipAd(bool earned);
    bool recorded_ = false;
};

} // namespace tenfold
