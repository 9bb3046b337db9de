/*
 * Follows the consent decision from the stored string, through the form, to the flag that
 * mediation receives. Each test scripts the platform services, creates the ad manager and steps
 * the world, then reads the flag, the log and the clock. The cases cover strings that count or do
 * not, the form pausing game time, a reset, errors on the way and the Android preference bridge.
 */
#include <gtest/gtest.h>

#include "ads_fixture.h"

using namespace tenfold;
using namespace engine::services;
using engine::Log;

namespace {
ServicesConfig OnPlatform(PlatformKind platform, const std::string& stored) {
    ServicesConfig config;
    config.platform = platform;
    config.nativePrefs = {{"IABTCF_AddtlConsent", stored}};
    return config;
}
} // namespace

TEST(ManagerAdsConsent, TheStoredStringCountsWhenItNamesTheVendorOrHasFourCharacters) {
    // The boundary is length: "abc" has three characters and fails, "abcd" has four and passes.
    // Desktop has consent even with an empty string.
    const struct {
        PlatformKind platform;
        const char* stored;
        bool consent;
    } cases[] = {
        {PlatformKind::Android, "2878", true},  {PlatformKind::Android, "abcd", true},
        {PlatformKind::Android, "abc", false},  {PlatformKind::Android, "", false},
        {PlatformKind::Android, "x2878", true}, {PlatformKind::Ios, "1~2878.3331", true},
        {PlatformKind::Ios, "ab", false},       {PlatformKind::Desktop, "", true},
    };
    for (auto& c : cases) {
        AdsWorld w(OnPlatform(c.platform, c.platform == PlatformKind::Android ? c.stored : ""));
        // On iOS the string is read from the settings store, not the native preferences, and it
        // has to be there before Create.
        if (c.platform == PlatformKind::Ios) w.store.SetString("IABTCF_AddtlConsent", c.stored);
        ManagerAds& ads = w.Create();
        EXPECT_EQ(ads.isCMPConsent(), c.consent) << c.stored;
        w.world.Step(1);
        EXPECT_EQ(Log::RecentContains("consent: reset"), !c.consent) << "the reset runs only without consent";
        EXPECT_EQ(w.mediation().hasUserConsent(), c.consent) << c.stored;
        if (c.platform == PlatformKind::Android) {
            EXPECT_TRUE(Log::RecentContains(std::string("SharePref IABTCF_AddtlConsent : ") + c.stored));
        }
    }
}

TEST(ManagerAdsConsent, TheFormStopsGameTimeUntilDismissedAndItsStringThenDecides) {
    // One string counts and the other is too short, so the same dismissal is seen to end both
    // ways. The stored "abc" does not count, which leaves the decision to what the form writes.
    for (const char* writes : {"1~2878.3331", "no"}) {
        ServicesConfig config = OnPlatform(PlatformKind::Android, "abc");
        config.consent.formRequired = true;
        config.consent.formSeconds = 5;
        config.consent.writes = writes;
        AdsWorld w(config);
        w.Create();
        w.world.Step(0.1);
        EXPECT_TRUE(w.services.consent().formVisible());
        EXPECT_EQ(w.world.clock.timeScale, 0);
        // The form lasts 5 s: at 4.9 s it still holds the time scale at 0, and at 5.1 s it has
        // been dismissed. Step must go on counting while game time stands still, or the form would
        // never end.
        w.world.Step(4.8);
        EXPECT_EQ(w.world.clock.timeScale, 0);
        EXPECT_LT(w.world.clock.time(), 0.1) << "game time stood still";
        w.world.Step(0.2);
        EXPECT_EQ(w.world.clock.timeScale, 1);
        // A shortcut that suits these two strings, of eleven and two characters; it is not the
        // whole rule.
        const bool counts = std::string(writes).size() > 3;
        EXPECT_EQ(w.mediation().hasUserConsent(), counts);
        EXPECT_TRUE(Log::RecentContains(std::string("CMP: START 03 : ") + (counts ? "True" : "False")));
        EXPECT_FALSE(w.services.consent().lastParameters().tagForUnderAgeOfConsent);
        w.world.Step(1);
        EXPECT_TRUE(w.ads->IsRewardedAdReady()) << "ads load once the form is gone";
    }
}

TEST(ManagerAdsConsent, AResetAsksAgainAndShowsTheFormAgain) {
    ServicesConfig config = OnPlatform(PlatformKind::Android, "");
    config.consent.formRequired = true;
    AdsWorld w(config);
    ManagerAds& ads = w.StartUp();
    // These seconds let the first form come and go, so the visible form checked below can only be
    // the second.
    w.world.Step(3);
    EXPECT_EQ(w.services.consent().formsShown(), 1);
    ads.ResetConsent();
    w.world.Frame();
    EXPECT_TRUE(w.services.consent().formVisible());
    EXPECT_EQ(w.services.consent().formsShown(), 2);
}

TEST(ManagerAdsConsent, ConsentErrorsGoAheadWithConsent) {
    const struct {
        const char* infoError;
        const char* formError;
        const char* logged;
    } cases[] = {{"no network", nullptr, "no network"}, {nullptr, "no form", "no form"}};
    for (auto& c : cases) {
        // The empty stored string would mean no consent, so the true flag below has to come from
        // the error path.
        ServicesConfig config = OnPlatform(PlatformKind::Android, "");
        config.consent.formRequired = true;
        if (c.infoError) config.consent.infoError = c.infoError;
        if (c.formError) config.consent.formError = c.formError;
        AdsWorld w(config);
        w.StartUp();
        EXPECT_EQ(w.world.clock.timeScale, 1);
        EXPECT_TRUE(w.mediation().hasUserConsent());
        EXPECT_TRUE(Log::RecentContains(c.logged));
        // A failure at either stage means no form appears, and the time scale stays at 1 with ads
        // loading as usual.
        EXPECT_EQ(w.services.consent().formsShown(), 0);
        EXPECT_TRUE(w.ads->IsRewardedAdReady());
    }
}

TEST(ManagerAdsConsent, AdsThatMayNotBeRequestedGoWithoutConsent) {
    ServicesConfig config = OnPlatform(PlatformKind::Android, "");
    // No form is required and no error is set, so this differs from the error cases in that the
    // refusal itself leads to the flag being false.
    config.consent.canRequestAds = false;
    AdsWorld w(config);
    w.StartUp();
    EXPECT_FALSE(w.mediation().hasUserConsent());
    EXPECT_EQ(w.world.clock.timeScale, 1);
}

TEST(ManagerAdsConsent, WithoutTheAndroidSideTheDefaultComesBack) {
    AdsWorld w(OnPlatform(PlatformKind::Android, "1~2878.3331"));
    w.services.device().android().SetPresent(false);
    // The stored string would count as consent, but with the Android side absent the caller's
    // default is returned instead.
    EXPECT_EQ(NativePrefs::GetString(w.services.device().android(), "IABTCF_AddtlConsent", ""), "");
    EXPECT_TRUE(Log::RecentContains("remainMemory nullllll"));

    w.services.device().android().SetPresent(true);
    // Reading an int as a string raises a ClassCastException on the Android side; the caller gets
    // its default back, and the stored 3 can still be read as an int.
    w.services.device().android().PutInt("number", 3);
    EXPECT_EQ(NativePrefs::GetString(w.services.device().android(), "number", "dflt"), "dflt");
    EXPECT_TRUE(Log::RecentContains("ClassCastException"));
    EXPECT_EQ(NativePrefs::GetInt(w.services.device().android(), "number", 0), 3);
}
