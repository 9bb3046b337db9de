// Every fault the simulated services can play, one level each with the real autopilot: the
// level is decided, the game moves on to the next level or the lose screen, and no coin is
// paid beyond the plain win's.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autopilot_plugin.h"
#include "app/game_session.h"
#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

namespace tenfold {
namespace {

using engine::services::AdFormat;
using engine::services::AppOpenEnd;
using engine::services::FetchOutcome;
using engine::services::PlatformKind;
using engine::services::RewardedEnd;
using engine::services::ServicesConfig;
using engine::testing::TempFolder;

constexpr double LIMIT_SECONDS = 400; // unscaled game time: far beyond one level and its result
constexpr int PLAIN_WIN_COINS = 100;

std::size_t At(AdFormat format) {
    return static_cast<std::size_t>(format);
}

struct FaultCase {
    const char* name;
    std::function<void(ServicesConfig&)> fault;
    AutopilotGoal goal = AutopilotGoal::Win;
};

void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

const FaultCase CASES[] = {
    {"banner not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Banner)] = false; }},
    {"interstitial not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Interstitial)] = false; }},
    {"rewarded not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Rewarded)] = false; }},
    {"rewarded not filled, lost", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Rewarded)] = false; },
     AutopilotGoal::Lose},
    {"app-open not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::AppOpen)] = false; }},
    {"mrec not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Mrec)] = false; }},
    {"mrec not filled, lost", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Mrec)] = false; },
     AutopilotGoal::Lose},
    {"interstitial loads fail",
     [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Interstitial)] = 3; }},
    {"rewarded loads fail", [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Rewarded)] = 1000; }},
    {"mrec loads fail", [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Mrec)] = 3; }},
    {"rewarded display fails", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::DisplayFailed; }},
    {"rewarded display fails, lost", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::DisplayFailed; },
     AutopilotGoal::Lose},
    {"rewarded closed early", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::Closed; }},
    {"rewarded closed early, lost", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::Closed; },
     AutopilotGoal::Lose},
    {"app-open display fails", [](ServicesConfig& s) { s.ads.appOpen = AppOpenEnd::DisplayFailed; }},
    {"mediation not ready", [](ServicesConfig& s) { s.ads.ready = false; }},
    {"consent info error, android",
     [](ServicesConfig& s) { s.platform = PlatformKind::Android, s.consent.infoError = "no network"; }},
    {"consent info error, ios",
     [](ServicesConfig& s) { s.platform = PlatformKind::Ios, s.consent.infoError = "no network"; }},
    {"consent form required, android",
     [](ServicesConfig& s) { s.platform = PlatformKind::Android, s.consent.formRequired = true; }},
    {"consent form required, ios",
     [](ServicesConfig& s) { s.platform = PlatformKind::Ios, s.consent.formRequired = true; }},
    {"consent form error, android",
     [](ServicesConfig& s) {
         s.platform = PlatformKind::Android, s.consent.formRequired = true, s.consent.formError = "dismissed";
     }},
    {"consent form error, ios",
     [](ServicesConfig& s) {
         s.platform = PlatformKind::Ios, s.consent.formRequired = true, s.consent.formError = "dismissed";
     }},
    {"ads may not be requested", [](ServicesConfig& s) { s.consent.canRequestAds = false; },
     AutopilotGoal::Lose},
    {"remote fetch throttled", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Throttled; }},
    {"remote fetch failed", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Failed; }},
    {"remote fetch pending", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Pending; }},
    {"remote fetch canceled", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Canceled; }},
    {"remote fetch faulted", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Faulted; }},
    {"network off", [](ServicesConfig& s) { s.network = false; }},
    {"network off, lost", [](ServicesConfig& s) { s.network = false; }, AutopilotGoal::Lose},
    {"analytics not available", [](ServicesConfig& s) { s.analyticsDependencyStatus = 2; }},
};

class ServiceFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ServiceFault, TheLevelIsDecidedAndTheGameMovesOnWithNoCoinForAnAdThatDidNotPay) {
    const FaultCase& c = GetParam();
    TempFolder dir;
    SessionSettings settings;
    settings.dataDir = dir.path();
    settings.seed = 11;
    settings.seconds = LIMIT_SECONDS;
    settings.services.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
    c.fault(settings.services);
    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    ASSERT_TRUE(session) << error;
    // The daily reward was taken today, so the only coins are the level's.
    session->store().SetString("Save_TimeDaily", "2026-12-05 09:00");
    session->store().SetInt("Save_NumberDaily", 1);
    ShellRunOptions shell;
    shell.autoplay = c.goal;
    shell.levels = 1;
    InstallShellPlugin(*session, shell);
    session->RunHeadless(false);
    session->End();

    const RunSummary summary = session->Summary();
    EXPECT_EQ(session->exitCode(), 0) << session->failure();
    EXPECT_LT(summary.t, LIMIT_SECONDS) << "the run ran out of time on screen " << summary.screen;
    const int coins = session->store().GetInt("Save_Money");
    const int day = session->store().GetInt("Save_Level_Show");
    if (c.goal == AutopilotGoal::Win) {
        EXPECT_EQ(summary.won, 1);
        EXPECT_EQ(summary.buildIndex, 2) << "the next level is open";
        EXPECT_EQ(day, 2);
        EXPECT_EQ(coins, PLAIN_WIN_COINS);
    } else {
        EXPECT_EQ(summary.lost, 1);
        EXPECT_EQ(coins, 0);
        EXPECT_EQ(summary.buildIndex, 1) << "the retry opens the same level";
        EXPECT_EQ(day, 1);
    }
    if (HasFailure()) std::printf("log.txt of the run:\n%s", testing::ReadAll(dir / "log.txt").c_str());
}

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFault, ServiceFault, ::testing::ValuesIn(CASES), CaseName);

} // namespace
} // namespace tenfold
