#pragma once
// How the simulated platform services behave in a run: the services file of the command
// line, or the defaults (every service works and fills) when there is none.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/text.h"

namespace engine::services {

enum class PlatformKind { Desktop, Android, Ios };

// The five ad formats, in the order the per-format tables of the file use.
enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen, Mrec };
inline constexpr std::size_t AD_FORMAT_COUNT = 5;
// "banner", "interstitial", "rewarded", "appOpen", "mrec".
std::string_view FormatName(AdFormat format);

enum class RewardedEnd { Earned, Closed, DisplayFailed };
enum class AppOpenEnd { Shown, DisplayFailed };
enum class FetchOutcome { Success, Throttled, Failed, Pending, Canceled, Faulted };

// A remote value as the server sent it.
using RemoteValue = std::variant<std::int64_t, double, bool, std::string>;

struct ConsentConfig {
    std::optional<std::string> infoError;
    bool formRequired = false;
    std::optional<std::string> formError;
    double formSeconds = 2.0;
    bool canRequestAds = true;
    std::string writes = "1~2878.3331"; // written under "IABTCF_AddtlConsent" at dismissal
};

struct AdsConfig {
    bool ready = true;
    double loadSeconds = 0.5;
    double showSeconds = 2.0;
    std::array<bool, AD_FORMAT_COUNT> fill{true, true, true, true, true};
    std::array<int, AD_FORMAT_COUNT> loadFailures{0, 0, 0, 0, 0}; // first loads that fail
    RewardedEnd rewarded = RewardedEnd::Earned;
    AppOpenEnd appOpen = AppOpenEnd::Shown;
    double revenue = 0.0015; // US dollars a paid impression; may be 0 or negative
    std::string network = "SimNetwork";
};

struct RemoteConfigConfig {
    std::map<std::string, RemoteValue, std::less<>> values{{"Time_Show_Ads", std::int64_t{30}}};
    FetchOutcome outcome = FetchOutcome::Success;
    double fetchSeconds = 0.3;
};

struct ServicesConfig {
    PlatformKind platform = PlatformKind::Desktop;
    bool network = true;
    std::string packageId = "com.tenfold.game";
    std::optional<text::DateTime> localTime; // none: the real local clock at launch
    // The Android-side default preferences: text or integer values.
    std::map<std::string, std::variant<std::string, int>, std::less<>> nativePrefs{
        {"IABTCF_AddtlConsent", ""}};
    ConsentConfig consent;
    AdsConfig ads;
    RemoteConfigConfig remoteConfig;
    int analyticsDependencyStatus = 0;
};

// The parsed file, or a one-line message naming the field (or the JSON error) at fault.
struct ServicesConfigResult {
    std::optional<ServicesConfig> config;
    std::string error;
};

ServicesConfigResult ParseServicesConfig(std::string_view jsonText);
// Reads and parses a file; an unreadable file is an error too.
ServicesConfigResult LoadServicesConfig(const std::filesystem::path& path);

} // namespace engine::services
