#pragma once
// The one place where the game talks to its ad, consent and analytics services. One
// instance lives for the whole run (a second copy removes itself); other code reaches it
// only through `ManagerAds::ins`.
//
// Start-up: creation (the single instance, kept across loads) -> enable (second network
// options, analytics check) -> first frame (in-game advertising, consent decision,
// mediation) -> mediation ready (MREC, app-open, rewarded, interstitial, hidden banner).
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/services/platform_services.h"

namespace tenfold {

class ManagerAds final : public engine::Component {
public:
    static engine::Weak<ManagerAds> ins;

    // Unit identifiers and banner colour start from the build's ad unit file.
    ManagerAds();

    std::string bannerAdUnitId;
    engine::Color colorBanner;
    std::string interstitialAdUnitId;
    std::string rewardedAdsAdUnitId;
    std::string AppOpenAdUnitId;
    std::function<void()> OnInterstitialClosed;       // one-shot
    std::function<void(bool)> OnCompleteRewardMethod; // one-shot, only ever called with true
    int timeShowAds = 30;                             // seconds between interstitials
    int retryAttemptInterstitialAd = 0;
    int retryAttemptRewardedAds = 0;
    bool canShowInter = true;
    std::function<void()> onShowOpenAds; // one-shot: the app-open ad has gone
    std::string mrecAdUnitId;
    int countLoadMrecAd = 0; // MREC load failures this launch; never reset
    // Reads a string the game keeps in its settings store, "" when it has none: where the
    // consent string is stored on iOS. The shell connects it; unset, every read is "".
    std::function<std::string(std::string_view key)> storedSetting;

    // Real seconds after which a shown app-open ad counts as gone even if the service
    // never said so, so the loader always goes on.
    float openAdWatchdogSeconds = 15.0f;

    static constexpr int MREC_RETRIES = 3;
    static constexpr int BACKOFF_MAX_EXPONENT = 6;
    static constexpr float MREC_WIDTH = 300, MREC_HEIGHT = 250, MREC_BOTTOM_MARGIN = 100;

    void ShowInterstitial(std::function<void()> callback = {});
    void ShowRewarded(std::function<void(bool)> callback);
    bool IsRewardedAdReady();
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMRecAds();
    void HideMRecAds();
    void DestroyMRecAds();
    bool IsOpenAdReady();
    void ShowOpenAd();

    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadBanner();
    void LoadOpenAd();
    void LoadMRecAds();
    void LoadAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();

    // True where the stored consent string counts as consent, and off iOS and Android.
    bool isCMPConsent();
    void ResetConsent();

    // Logs "ad_impression" for a paid impression of any format.
    void SendAdRevenue(const std::string& adUnitId,
                       const std::optional<engine::services::ImpressionRecord>& impression);

    // Seconds before the n-th load failure in a row is retried: 2, 4, ... 64, 64.
    static float RetryDelaySeconds(int failuresInARow);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    engine::services::PlatformServices& services() const;
    engine::services::AdMediation& mediation() const { return services().ads(); }

    void InitAds();
    void InitAnalytics();
    void StartConsent();
    void InitLoadAds();
    void InitializeMediation();
    void OnMediationReady();
    void InitializeMRecAds();
    void InitOpenAds();
    void InitEvents();
    void OnConsentInfoUpdated(const std::optional<engine::services::ConsentError>& error);
    void OnConsentFormDismissed(const std::optional<engine::services::ConsentError>& error);

    using Handler = void (ManagerAds::*)(const engine::services::AdEventInfo&);
    void Subscribe(engine::services::AdFormat format, engine::services::AdEvent event, Handler handler);
    void OnInterstitialLoaded(const engine::services::AdEventInfo&);
    void OnInterstitialLoadFailed(const engine::services::AdEventInfo&);
    void OnInterstitialDisplayFailed(const engine::services::AdEventInfo&);
    void OnInterstitialHidden(const engine::services::AdEventInfo&);
    void OnRewardedLoaded(const engine::services::AdEventInfo&);
    void OnRewardedLoadFailed(const engine::services::AdEventInfo&);
    void OnRewardedReceived(const engine::services::AdEventInfo&);
    void OnRewardedGone(const engine::services::AdEventInfo&);
    void OnAppOpenDismissedEvent(const engine::services::AdEventInfo&);
    void OnMRecLoaded(const engine::services::AdEventInfo&);
    void OnMRecLoadFailed(const engine::services::AdEventInfo&);
    void OnAdRevenuePaid(const engine::services::AdEventInfo&);

    void CompleteInterstitial();
    void CompleteRewardedVideo(bool earned);
    void RunOpenAdsCallback();
    engine::Sequence IEShowInter();
    engine::Sequence OpenAdWatchdog(int show);

    bool duplicate_ = false;
    bool servicesStarted_ = false;
    bool mediationReady_ = false;
    int openAdShow_ = 0; // counts app-open shows, so a late watchdog knows its show is over
    std::vector<int> subscriptions_;
};

} // namespace tenfold
