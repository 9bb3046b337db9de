/*
 * Finds out whether the player has consented and, if not, takes them through the consent form.
 * isCMPConsent reads the stored string in the way each platform needs. ResetConsent starts a chain
 * in which OnConsentInfoUpdated stops game time and asks for the form, and OnConsentFormDismissed
 * starts time again. While the component lives, each end of that chain gives mediation a consent
 * flag before it loads an interstitial and a rewarded ad.
 */
#include "ads/manager_ads.h"
#include "ads/native_prefs.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tenfold {

using engine::Log;
using namespace engine::services;

namespace {
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}
} // namespace

bool ManagerAds::isCMPConsent() {
    std::string consentString;
    switch (services().device().platform()) {
    case PlatformKind::Ios:
        if (storedSetting) consentString = storedSetting(ConsentService::CONSENT_KEY);
        break;
    case PlatformKind::Android:
        consentString =
            NativePrefs::GetString(services().device().android(), ConsentService::CONSENT_KEY, "");
        break;
    case PlatformKind::Desktop:
        return true;
    }
    Log::Info("CMPString: " + consentString);
    // The product's stated policy: the vendor id, or any string of four or more characters.
    return consentString.find("2878") != std::string::npos || consentString.size() > 3;
}

void ManagerAds::ResetConsent() {
    ConsentService& consent = services().consent();
    consent.Reset();
    engine::Weak<ManagerAds> self(this);
    consent.RequestInfoUpdate({.tagForUnderAgeOfConsent = false}, [self](std::optional<ConsentError> error) {
        if (auto* m = self.Get()) m->OnConsentInfoUpdated(error);
    });
}

void ManagerAds::OnConsentInfoUpdated(const std::optional<ConsentError>& error) {
    if (error) {
        mediation().SetHasUserConsent(true);
        LoadInterstitial();
        LoadRewardedAd();
        Log::Error("CMP: consent information update failed: " + error->message);
        return;
    }
    // The world is captured by reference so that time can be restarted even after this component
    // is gone; it must therefore outlive the form.
    engine::World& w = world();
    w.clock.timeScale = 0; // game time stands still while the form may be up
    engine::Weak<ManagerAds> self(this);
    services().consent().LoadAndShowFormIfRequired([self, &w](std::optional<ConsentError> formError) {
        if (auto* m = self.Get())
            m->OnConsentFormDismissed(formError);
        else
            w.clock.timeScale = 1; // never leave the game frozen behind a form nobody handles
    });
}

void ManagerAds::OnConsentFormDismissed(const std::optional<ConsentError>& error) {
    if (error) {
        world().clock.timeScale = 1;
        mediation().SetHasUserConsent(true);
        LoadInterstitial();
        LoadRewardedAd();
        Log::Error("CMP: consent form failed: " + error->message);
        return;
    }
    bool consent = false;
    // When the service does not allow ad requests, consent stays false without a look at the
    // string. Otherwise the string is read afresh, since the form may have changed it.
    if (services().consent().CanRequestAds()) {
        consent = isCMPConsent();
        Log::Info(std::string("CMP: START 03 : ") + TrueFalse(consent));
    }
    mediation().SetHasUserConsent(consent);
    // Reached with consent given or refused; the error branch above returns early and so needs its
    // own reset of the time scale.
    world().clock.timeScale = 1;
    LoadInterstitial();
    LoadRewardedAd();
}

} // namespace tenfold
