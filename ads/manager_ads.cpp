/*
 * Brings up the ad, consent and analytics services for the one ManagerAds that stays, and wires
 * mediation events to its handlers. Awake picks the surviving instance, OnEnable sets options and
 * starts the analytics check, Start begins mediation and the consent decision, and the first ready
 * signal sets up the ad formats. The duplicate_ flag set in Awake stops the later lifecycle
 * methods, so a spare copy starts no service. Callbacks handed to mediation go through weak
 * pointers, because an answer may come after the component is gone.
 */
#include "ads/manager_ads.h"

#include <cmath>

#include "ads/ad_units.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tenfold {

using engine::Log;
using namespace engine::services;

engine::Weak<ManagerAds> ManagerAds::ins;

// Runs for a spare copy too, since Awake has not yet chosen which one stays, so it only parses
// text and fills fields.
ManagerAds::ManagerAds() {
    AdUnits units = BuildAdUnits();
    bannerAdUnitId = units.banner;
    colorBanner = units.bannerColor;
    interstitialAdUnitId = units.interstitial;
    rewardedAdsAdUnitId = units.rewarded;
    AppOpenAdUnitId = units.appOpen;
    mrecAdUnitId = units.mrec;
}

PlatformServices& ManagerAds::services() const {
    return world().System<PlatformServices>();
}

void ManagerAds::Awake() {
    // The pointer is weak: once the earlier instance is destroyed it reads as none, and a later
    // copy can take its place.
    if (ins && ins.Get() != this) {
        // The run's instance already exists: this copy goes, and starts nothing meanwhile.
        duplicate_ = true;
        world().Destroy(&gameObject());
        return;
    }
    ins = this;
    world().DontDestroyOnLoad(&gameObject());
}

void ManagerAds::OnEnable() {
    // Relies on Awake having run first to set duplicate_. The second flag keeps a disable and
    // re-enable of the same object from repeating the setup.
    if (duplicate_ || servicesStarted_) return; // the services are started once a run
    servicesStarted_ = true;
    InitAds();
    InitAnalytics();
}

void ManagerAds::Start() {
    if (duplicate_) return;
    services().inGameAdvertising().Initialize();
    StartConsent();
}

void ManagerAds::OnDestroy() {
    if (duplicate_) return;
    // The service is looked up through the world for each id, so PlatformServices must still be
    // there while this component is being destroyed.
    for (int id : subscriptions_) mediation().Unsubscribe(id);
    subscriptions_.clear();
}

void ManagerAds::InitAds() {
    SecondAdNetwork& second = services().secondAdNetwork();
    second.SetPauseAppOnBackground(true);
    second.SetRaiseEventsOnMainThread(true);
}

void ManagerAds::InitAnalytics() {
    Analytics& analytics = services().analytics();
    // Captures the service, not this component: the answer may outlive neither.
    services().analytics().CheckAndFixDependencies([&analytics](int status) {
        // Collection is switched on whatever the status; a non-zero one only adds the error line.
        analytics.SetCollectionEnabled(true);
        if (status != 0)
            Log::Error("Could not resolve all analytics dependencies: " + std::to_string(status));
    });
}

void ManagerAds::StartConsent() {
    Log::Info(std::string("CMP: START :isCMPConsent: ") + (isCMPConsent() ? "True" : "False"));
    // Called before the consent branch, so initialisation does not wait for the player's answer.
    // On desktop isCMPConsent is true and the form is never requested.
    InitLoadAds();
    if (isCMPConsent())
        mediation().SetHasUserConsent(true);
    else
        ResetConsent();
}

void ManagerAds::InitLoadAds() {
    services().secondAdNetwork().Initialize([] {});
    InitializeMediation();
}

void ManagerAds::InitializeMediation() {
    engine::Weak<ManagerAds> self(this);
    // Added before Initialize, so a ready signal raised during that call is not missed. It is not
    // among the ids OnDestroy removes, which is why it must hold a weak pointer.
    mediation().AddReadyListener([self] {
        if (auto* m = self.Get()) m->OnMediationReady();
    });
    mediation().Initialize();
}

void ManagerAds::OnMediationReady() {
    // A repeated ready signal would add every subscription again, and one paid impression would
    // then be logged twice.
    if (mediationReady_) return;
    mediationReady_ = true;
    InitializeMRecAds();
    InitOpenAds();
    InitEvents();
}

void ManagerAds::InitializeMRecAds() {
    LoadMRecAds();
    Subscribe(AdFormat::Mrec, AdEvent::Loaded, &ManagerAds::OnMRecLoaded);
    Subscribe(AdFormat::Mrec, AdEvent::LoadFailed, &ManagerAds::OnMRecLoadFailed);
    Subscribe(AdFormat::Mrec, AdEvent::RevenuePaid, &ManagerAds::OnAdRevenuePaid);
    Log::Info("Create MREC ADS");
}

void ManagerAds::InitOpenAds() {
    Subscribe(AdFormat::AppOpen, AdEvent::Hidden, &ManagerAds::OnAppOpenDismissedEvent);
    // An app-open ad that cannot be shown counts as gone, or the loader would wait forever.
    Subscribe(AdFormat::AppOpen, AdEvent::DisplayFailed, &ManagerAds::OnAppOpenDismissedEvent);
    Subscribe(AdFormat::AppOpen, AdEvent::RevenuePaid, &ManagerAds::OnAdRevenuePaid);
    LoadOpenAd();
}

void ManagerAds::InitEvents() {
    LoadRewardedAd();
    Subscribe(AdFormat::Rewarded, AdEvent::Loaded, &ManagerAds::OnRewardedLoaded);
    Subscribe(AdFormat::Rewarded, AdEvent::LoadFailed, &ManagerAds::OnRewardedLoadFailed);
    Subscribe(AdFormat::Rewarded, AdEvent::RewardReceived, &ManagerAds::OnRewardedReceived);
    // Closing and failing to display share a handler that only loads the next ad; the reward
    // itself arrives through RewardReceived alone.
    Subscribe(AdFormat::Rewarded, AdEvent::Hidden, &ManagerAds::OnRewardedGone);
    Subscribe(AdFormat::Rewarded, AdEvent::DisplayFailed, &ManagerAds::OnRewardedGone);
    Subscribe(AdFormat::Rewarded, AdEvent::RevenuePaid, &ManagerAds::OnAdRevenuePaid);
    LoadInterstitial();
    Subscribe(AdFormat::Interstitial, AdEvent::Loaded, &ManagerAds::OnInterstitialLoaded);
    Subscribe(AdFormat::Interstitial, AdEvent::LoadFailed, &ManagerAds::OnInterstitialLoadFailed);
    Subscribe(AdFormat::Interstitial, AdEvent::DisplayFailed, &ManagerAds::OnInterstitialDisplayFailed);
    Subscribe(AdFormat::Interstitial, AdEvent::Hidden, &ManagerAds::OnInterstitialHidden);
    Subscribe(AdFormat::Interstitial, AdEvent::RevenuePaid, &ManagerAds::OnAdRevenuePaid);
    // Creation comes first because the colour, load and hide calls that follow all address the
    // banner by this same id.
    mediation().CreateBanner(bannerAdUnitId, BannerPosition::BottomCenter);
    mediation().SetBannerBackgroundColor(bannerAdUnitId, colorBanner);
    Subscribe(AdFormat::Banner, AdEvent::RevenuePaid, &ManagerAds::OnAdRevenuePaid);
    LoadBanner();
    HideBanner(); // until the first level scene asks for it
}

// Ties one member function to one event of one format. The returned id is kept for OnDestroy, and
// the weak pointer turns an event that arrives too late into a no-op.
void ManagerAds::Subscribe(AdFormat format, AdEvent event, Handler handler) {
    engine::Weak<ManagerAds> self(this);
    subscriptions_.push_back(mediation().Subscribe(format, event, [self, handler](const AdEventInfo& info) {
        if (auto* m = self.Get()) (m->*handler)(info);
    }));
}

void ManagerAds::LoadInterstitial() {
    mediation().Load(AdFormat::Interstitial, interstitialAdUnitId);
}
void ManagerAds::LoadRewardedAd() {
    mediation().Load(AdFormat::Rewarded, rewardedAdsAdUnitId);
}
void ManagerAds::LoadBanner() {
    mediation().Load(AdFormat::Banner, bannerAdUnitId);
}
void ManagerAds::LoadOpenAd() {
    mediation().Load(AdFormat::AppOpen, AppOpenAdUnitId);
}

void ManagerAds::LoadAds() {
    LoadInterstitial();
    LoadRewardedAd();
}
void ManagerAds::InitializeInterstitialAds() {
    LoadInterstitial();
}
void ManagerAds::InitializeRewardedAds() {
    LoadRewardedAd();
}

void ManagerAds::LoadMRecAds() {
    Device& device = services().device();
    float density = mediation().ScreenDensity();
    // Written as a negated comparison so that NaN, which fails every comparison, is caught as
    // well; infinity needs the second test. Any of these, or zero, would spoil the divisions
    // below.
    if (!(density > 0) || !std::isfinite(density)) {
        Log::Warning("MREC: screen density " + std::to_string(density) + " is not positive; using 1");
        density = 1;
    }
    const float w = static_cast<float>(device.screenWidth()) / density;
    const float h = static_cast<float>(device.screenHeight()) / density;
    // Centres the box across the screen and leaves the margin beneath it, in density-independent
    // units. A 1080 by 1920 screen at density 3 gives w = 360 and h = 640, so the position is (30,
    // 290).
    mediation().CreateMRec(mrecAdUnitId, {(w - MREC_WIDTH) * 0.5f, h - MREC_HEIGHT - MREC_BOTTOM_MARGIN});
}

} // namespace tenfold
