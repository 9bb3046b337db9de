/*
 * Looks the manager up afresh on each request and forwards the call, so no pointer to it is kept
 * between calls.
 */
#include "shell/shell_ads.h"

#include "ads/manager_ads.h"

namespace tenfold {

void ShowBanner() {
    if (ManagerAds* ads = ManagerAds::ins.Get()) ads->ShowBanner();
}

void ShowInterstitial() {
    if (ManagerAds* ads = ManagerAds::ins.Get()) ads->ShowInterstitial();
}

// The callback is moved into the manager; with none it is dropped unrun.
void ShowRewarded(std::function<void(bool)> onResult) {
    if (ManagerAds* ads = ManagerAds::ins.Get()) ads->ShowRewarded(std::move(onResult));
}

void ShowMRecAds() {
    if (ManagerAds* ads = ManagerAds::ins.Get()) ads->ShowMRecAds();
}

void HideMRecAds() {
    if (ManagerAds* ads = ManagerAds::ins.Get()) ads->HideMRecAds();
}

} // namespace tenfold
