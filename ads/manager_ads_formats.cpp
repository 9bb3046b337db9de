/*
 * Shows the ad formats, answers their events and reports paid impressions. Interstitials and
 * rewarded videos run in a cycle: a show needs a ready ad, the events that end it load the next
 * one, and failed loads are retried after a growing delay. One-shot callbacks are taken out of
 * their fields before they run, so each is called at most once. App-open shows are numbered
 * through openAdShow_, which lets the dismiss handler and the watchdog agree on which show is
 * still open.
 */
#include <algorithm>
#include <cmath>

#include "ads/manager_ads.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tenfold {

using engine::Log;
using namespace engine::services;

// The clamp bounds the delay at 64 seconds: one failure gives 2, three give 8, and nine are held
// at exponent 6. Callers raise their counter first, so their first wait is 2 seconds rather than
// 1.
float ManagerAds::RetryDelaySeconds(int failuresInARow) {
    return std::pow(2.0f, static_cast<float>(std::clamp(failuresInARow, 0, BACKOFF_MAX_EXPONENT)));
}

// Interstitials: at most one every `timeShowAds` seconds of game time, counted from the show.

void ManagerAds::ShowInterstitial(std::function<void()> callback) {
    Log::Info("Show Inter");
    // Tested before the time gate, so a missing ad is requested even during the wait. The callback
    // runs at once, letting the caller carry on as if an ad had closed.
    if (!mediation().IsReady(AdFormat::Interstitial, interstitialAdUnitId)) {
        if (callback) callback();
        LoadInterstitial();
        return; // the gate is not spent
    }
    // Too soon after the last show: the caller still goes on at once, and no load is needed
    // because the ready ad stays unused.
    if (!canShowInter) {
        if (callback) callback();
        return;
    }
    canShowInter = false;
    mediation().Show(AdFormat::Interstitial, interstitialAdUnitId);
    OnInterstitialClosed = std::move(callback);
    StartSequence(IEShowInter());
    services().analytics().LogEvent("SHOW_INTER");
}

engine::Sequence ManagerAds::IEShowInter() {
    const float wait =
        static_cast<float>(timeShowAds); // read once: a later remote value waits for the next show
    // Counted in game time, so a stretch with timeScale at 0, such as the consent form, does not
    // shorten the wait.
    co_await engine::WaitForSeconds(wait);
    canShowInter = true;
}

void ManagerAds::OnInterstitialLoaded(const AdEventInfo&) {
    // A success ends the run of failures, so the next failure starts again from the shortest
    // delay.
    retryAttemptInterstitialAd = 0;
}

void ManagerAds::OnInterstitialLoadFailed(const AdEventInfo&) {
    ++retryAttemptInterstitialAd;
    Invoke("LoadInterstitial", RetryDelaySeconds(retryAttemptInterstitialAd), [this] { LoadInterstitial(); });
}

void ManagerAds::OnInterstitialDisplayFailed(const AdEventInfo&) {
    LoadInterstitial();
}

void ManagerAds::OnInterstitialHidden(const AdEventInfo&) {
    // The next ad is requested before the callback, so the load does not depend on what the
    // callback does.
    LoadInterstitial();
    CompleteInterstitial();
}

void ManagerAds::CompleteInterstitial() {
    // Taken out before the call, so a callback that stores a new one keeps it.
    auto callback = std::exchange(OnInterstitialClosed, nullptr);
    if (callback) callback();
}

// Rewarded videos: the callback means the reward was earned.

bool ManagerAds::IsRewardedAdReady() {
    return mediation().IsReady(AdFormat::Rewarded, rewardedAdsAdUnitId);
}

void ManagerAds::ShowRewarded(std::function<void(bool)> callback) {
    if (!IsRewardedAdReady()) {
        LoadRewardedAd();
        return; // the callback is dropped: the button does nothing this time
    }
    OnCompleteRewardMethod = std::move(callback);
    mediation().Show(AdFormat::Rewarded, rewardedAdsAdUnitId);
    services().analytics().LogEvent("SHOW_REWARDED");
}

void ManagerAds::OnRewardedLoaded(const AdEventInfo&) {
    retryAttemptRewardedAds = 0;
}

void ManagerAds::OnRewardedLoadFailed(const AdEventInfo&) {
    ++retryAttemptRewardedAds;
    Invoke("LoadRewardedAd", RetryDelaySeconds(retryAttemptRewardedAds), [this] { LoadRewardedAd(); });
}

void ManagerAds::OnRewardedReceived(const AdEventInfo&) {
    CompleteRewardedVideo(true);
    LoadRewardedAd();
}

void ManagerAds::OnRewardedGone(const AdEventInfo&) {
    LoadRewardedAd();
}

void ManagerAds::CompleteRewardedVideo(bool earned) {
    auto callback = std::exchange(OnCompleteRewardMethod, nullptr);
    if (callback) callback(earned);
}

// Banner and MREC.

void ManagerAds::ShowBanner() {
    mediation().ShowBanner(bannerAdUnitId);
}
void ManagerAds::HideBanner() {
    mediation().HideBanner(bannerAdUnitId);
}
void ManagerAds::DestroyBanner() {
    mediation().DestroyBanner(bannerAdUnitId);
}

void ManagerAds::ShowMRecAds() {
    Log::Info("SHOW MREC ADS");
    mediation().ShowMRec(mrecAdUnitId);
}

void ManagerAds::HideMRecAds() {
    Log::Info("HIDE MREC ADS");
    mediation().HideMRec(mrecAdUnitId);
}

void ManagerAds::DestroyMRecAds() {
    mediation().DestroyMRec(mrecAdUnitId);
}

void ManagerAds::OnMRecLoaded(const AdEventInfo&) {
    Log::Info("MREC Loaded Event");
}

void ManagerAds::OnMRecLoadFailed(const AdEventInfo&) {
    Log::Info("MREC Load Fail Event");
    ++countLoadMrecAd;
    // The counter is raised first, so failures one to three each start another attempt and the
    // fourth ends them. A successful load in between does not restore the allowance.
    if (countLoadMrecAd <= MREC_RETRIES) LoadMRecAds();
}

// App-open ads: on every return to the foreground, and once for the loader.

bool ManagerAds::IsOpenAdReady() {
    return mediation().IsReady(AdFormat::AppOpen, AppOpenAdUnitId);
}

void ManagerAds::ShowOpenAd() {
    // The number identifies this show. It is passed to the watchdog by value, while the field
    // moves on with each later show or dismissal.
    const int show = ++openAdShow_;
    mediation().Show(AdFormat::AppOpen, AppOpenAdUnitId);
    // The watchdog exists only to release a waiting callback, so without one there is nothing to
    // guard.
    if (onShowOpenAds) StartSequence(OpenAdWatchdog(show));
}

engine::Sequence ManagerAds::OpenAdWatchdog(int show) {
    // Waits in real time, because a game-time wait would never end while timeScale is 0.
    co_await engine::WaitForSecondsRealtime(openAdWatchdogSeconds);
    // If show 1 is dismissed, the field becomes 2 and the watchdog holding 1 leaves quietly. The
    // second test covers a callback that has already been taken.
    if (show != openAdShow_ || !onShowOpenAds) co_return;
    Log::Warning("app-open ad: no close after " + std::to_string(openAdWatchdogSeconds) + " s; going on");
    RunOpenAdsCallback();
}

void ManagerAds::OnAppOpenDismissedEvent(const AdEventInfo&) {
    ++openAdShow_; // this show is over: its watchdog stands down
    RunOpenAdsCallback();
    LoadOpenAd();
}

void ManagerAds::RunOpenAdsCallback() {
    auto callback = std::exchange(onShowOpenAds, nullptr);
    if (callback) callback();
}

void ManagerAds::OnApplicationPause(bool paused) {
    // Only the return to the foreground matters here; going to the background does nothing.
    if (paused || duplicate_) return;
    if (IsOpenAdReady())
        ShowOpenAd();
    else
        LoadOpenAd();
}

// Revenue.

void ManagerAds::OnAdRevenuePaid(const AdEventInfo& info) {
    SendAdRevenue(info.adUnitId, info.impression);
}

void ManagerAds::SendAdRevenue(const std::string&, const std::optional<ImpressionRecord>& impression) {
    // Negative revenue is dropped silently, while zero is still reported. NaN and positive
    // infinity are not below zero, so they get past this line and are caught by the next test.
    if (!impression || impression->revenue < 0) return;
    if (!std::isfinite(impression->revenue)) {
        Log::Warning("ad revenue is not a number; not reported");
        return;
    }
    services().analytics().LogEvent("ad_impression",
                                    {
                                        {"ad_platform", std::string(AdMediation::SERVICE_NAME)},
                                        {"ad_source", impression->networkName},
                                        {"ad_unit_name", impression->adUnitIdentifier},
                                        {"ad_format", impression->format},
                                        {"currency", std::string("USD")},
                                        {"value", impression->revenue},
                                    });
}

} // namespace tenfold
