#pragma once
// The ad requests of the shell, each skipped when the run has no ad manager: a scene that
// is opened on its own, in a test, has none.
#include <functional>

namespace tenfold {

void ShowBanner();
// The ad manager applies its own interval between interstitials.
void ShowInterstitial();
// `onResult` runs with true only when the reward was earned; with no ad manager, never.
void ShowRewarded(std::function<void(bool)> onResult);
void ShowMRecAds();
void HideMRecAds();

} // namespace tenfold
