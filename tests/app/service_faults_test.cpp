// Every fault the simulated services can play, one level each with the real autopilot: the
// fault is seen to happen, the level is decided, the game moves on to the next level or the
// lose screen, and no coin is paid for an ad that did not pay. Where the fault lies in the
// rewarded ad, the autopilot takes the rewarded choice of the result screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/autopilot_plugin.h"
#include "app/game_session.h"
#include "shell/spin_win.h"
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

// This is the cut-off handed to the session, and a case passes only if its run ends before it.
constexpr double LIMIT_SECONDS = 400; // unscaled game time: far beyond one level and its result
constexpr int PLAIN_WIN_COINS = 100;

// The fill and loadFailures settings are indexed by the number of the ad format, and a scoped enum
// does not convert to an index by itself.
std::size_t At(AdFormat format) {
    return static_cast<std::size_t>(format);
}

// How the result screen is left.
enum class Choice {
    Plain,    // the 100 coins, or retry
    Rewarded, // the multiplier ad, or the skip ad; when it pays nothing, the plain choice
};

// One row of the table: what to break, how the autopilot plays, and what the run must and must not
// leave behind. The members are filled by position, so a row that names an unseen line has to
// spell out the choice and adPays before it.
struct FaultCase {
    const char* name;
    // Changes the service settings before the session is opened; an empty function body gives the
    // run without a fault.
    std::function<void(ServicesConfig&)> fault;
    AutopilotGoal goal = AutopilotGoal::Win;
    // A line of log.txt or analytics.jsonl that shows the fault happened.
    const char* seen = "";
    Choice choice = Choice::Plain;
    bool adPays = false; // the rewarded ad is watched to its end
    // A line that must not be there, e.g. a reward of an ad closed early.
    const char* unseen = nullptr;
};

// GoogleTest finds this function through the type's namespace and uses it to show a failing case
// by its name; otherwise it would print the bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* out) {
    *out << c.name;
}

// The amount under the multiplier needle, as the win screen's last frame showed it.
class MultiplierWatch final : public SessionPlugin {
public:
    explicit MultiplierWatch(int& amount) : amount_(amount) {}
    // The value is taken ahead of each frame, so it is what the previous frame left. Once the win
    // screen is gone no SpinWin is found and the last amount stays, which lets the test read it
    // after the run has moved on to the next level.
    void BeforeFrame(GameSession& session) override {
        if (const SpinWin* spin = session.world().FindObjectOfType<SpinWin>()) amount_ = spin->amount();
    }

private:
    // The number belongs to the test because the session takes over the plugin; the test reads it
    // there once the run is over.
    int& amount_;
};

constexpr AutopilotGoal WIN = AutopilotGoal::Win;
constexpr AutopilotGoal LOSE = AutopilotGoal::Lose;

// Where a row chooses the rewarded ad but leaves adPays false, the test expects the plain outcome:
// 100 coins after a win, or the same level again after a loss. The two rows that earn the reward
// show that the rewarded path does pay when nothing is broken; without them the other rows could
// pass although no ad ever paid.
const FaultCase CASES[] = {
    {"banner not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Banner)] = false; }, WIN,
     "I ads: load failed banner"},
    {"interstitial not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Interstitial)] = false; },
     WIN, "I ads: load failed interstitial"},
    {"rewarded not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Rewarded)] = false; }, WIN,
     "I ads: load failed rewarded"},
    {"rewarded not filled, lost", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Rewarded)] = false; }, LOSE,
     "I ads: load failed rewarded"},
    {"rewarded not filled, multiplier tapped",
     [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Rewarded)] = false; }, WIN,
     "I ads: load failed rewarded", Choice::Rewarded, false, "I ads: show rewarded"},
    {"rewarded not filled, skip tapped",
     [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Rewarded)] = false; }, LOSE,
     "I ads: load failed rewarded", Choice::Rewarded, false, "I ads: show rewarded"},
    {"app-open not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::AppOpen)] = false; }, WIN,
     "I ads: load failed appOpen"},
    {"mrec not filled", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Mrec)] = false; }, WIN,
     "I ads: load failed mrec"},
    {"mrec not filled, lost", [](ServicesConfig& s) { s.ads.fill[At(AdFormat::Mrec)] = false; }, LOSE,
     "I ads: load failed mrec"},
    {"interstitial loads fail", [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Interstitial)] = 3; },
     WIN, "I ads: load failed interstitial"},
    {"rewarded loads fail", [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Rewarded)] = 1000; }, WIN,
     "I ads: load failed rewarded"},
    {"rewarded loads fail, multiplier tapped",
     [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Rewarded)] = 1000; }, WIN,
     "I ads: load failed rewarded", Choice::Rewarded, false, "I ads: show rewarded"},
    {"mrec loads fail", [](ServicesConfig& s) { s.ads.loadFailures[At(AdFormat::Mrec)] = 3; }, WIN,
     "I ads: load failed mrec"},
    // The rewarded ad as it should be: the measure the faults below are held to.
    {"rewarded earned, multiplier", [](ServicesConfig&) {}, WIN, "I ads: reward rewarded", Choice::Rewarded,
     true},
    {"rewarded earned, skip", [](ServicesConfig&) {}, LOSE, "I ads: reward rewarded", Choice::Rewarded, true},
    {"rewarded display fails", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::DisplayFailed; }, WIN,
     "I ads: display failed rewarded", Choice::Rewarded},
    {"rewarded display fails, lost", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::DisplayFailed; },
     LOSE, "I ads: display failed rewarded", Choice::Rewarded},
    {"rewarded closed early", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::Closed; }, WIN,
     "I ads: hidden rewarded", Choice::Rewarded, false, "I ads: reward rewarded"},
    {"rewarded closed early, lost", [](ServicesConfig& s) { s.ads.rewarded = RewardedEnd::Closed; }, LOSE,
     "I ads: hidden rewarded", Choice::Rewarded, false, "I ads: reward rewarded"},
    {"app-open display fails", [](ServicesConfig& s) { s.ads.appOpen = AppOpenEnd::DisplayFailed; }, WIN,
     "I ads: display failed appOpen"},
    {"mediation not ready", [](ServicesConfig& s) { s.ads.ready = false; }, WIN, "I ads: initialise",
     Choice::Plain, false, "I ads: ready"},
    {"consent info error, android",
     [](ServicesConfig& s) { s.platform = PlatformKind::Android, s.consent.infoError = "no network"; }, WIN,
     "E CMP: consent information update failed: no network"},
    {"consent info error, ios",
     [](ServicesConfig& s) { s.platform = PlatformKind::Ios, s.consent.infoError = "no network"; }, WIN,
     "E CMP: consent information update failed: no network"},
    {"consent form required, android",
     [](ServicesConfig& s) { s.platform = PlatformKind::Android, s.consent.formRequired = true; }, WIN,
     "I consent: form dismissed"},
    {"consent form required, ios",
     [](ServicesConfig& s) { s.platform = PlatformKind::Ios, s.consent.formRequired = true; }, WIN,
     "I consent: form dismissed"},
    {"consent form error, android",
     [](ServicesConfig& s) {
         // The form has to be required as well as failing, and the error text set here is the end
         // of the log line the row looks for.
         s.platform = PlatformKind::Android, s.consent.formRequired = true, s.consent.formError = "dismissed";
     },
     WIN, "E CMP: consent form failed: dismissed"},
    {"consent form error, ios",
     [](ServicesConfig& s) {
         s.platform = PlatformKind::Ios, s.consent.formRequired = true, s.consent.formError = "dismissed";
     },
     WIN, "E CMP: consent form failed: dismissed"},
    // The desktop never asks the consent service; a phone with no consent string yet does.
    {"ads may not be requested, android",
     [](ServicesConfig& s) { s.platform = PlatformKind::Android, s.consent.canRequestAds = false; }, LOSE,
     "I ads: user consent false", Choice::Plain, false, "I CMP: START 03"},
    {"ads may not be requested, ios",
     [](ServicesConfig& s) { s.platform = PlatformKind::Ios, s.consent.canRequestAds = false; }, WIN,
     "I ads: user consent false", Choice::Plain, false, "I CMP: START 03"},
    {"remote fetch throttled", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Throttled; },
     WIN, "E Fetch throttled until"},
    {"remote fetch failed", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Failed; }, WIN,
     "E Fetch failed for unknown reason"},
    {"remote fetch pending", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Pending; }, WIN,
     "I Latest Fetch call still pending."},
    {"remote fetch canceled", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Canceled; }, WIN,
     "E Fetch canceled."},
    {"remote fetch faulted", [](ServicesConfig& s) { s.remoteConfig.outcome = FetchOutcome::Faulted; }, WIN,
     "E Fetch encountered an error."},
    {"network off", [](ServicesConfig& s) { s.network = false; }, WIN,
     "I remote-config: fetch failed, no network"},
    {"network off, lost", [](ServicesConfig& s) { s.network = false; }, LOSE,
     "I remote-config: fetch failed, no network"},
    {"analytics not available", [](ServicesConfig& s) { s.analyticsDependencyStatus = 2; }, WIN,
     "E Could not resolve all analytics dependencies: 2"},
};

class ServiceFault : public ::testing::TestWithParam<FaultCase> {};

// Sets up a session with one fault, lets the autopilot play a single level without a window, then
// judges the run by its summary, its saved values and its two output files. The steps depend on
// their order: the fault goes in before the session opens, the save is prepared before the first
// frame, and the files are read after the session has ended.
TEST_P(ServiceFault, TheFaultHappensTheLevelIsDecidedAndNoCoinIsPaidForAnAdThatDidNotPay) {
    const FaultCase& c = GetParam();
    TempFolder dir;
    SessionSettings settings;
    settings.dataDir = dir.path();
    settings.seed = 11;
    settings.seconds = LIMIT_SECONDS;
    // The clock is fixed so that the daily reward date saved further down falls on the same day
    // whenever the test is run.
    settings.services.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
    // The fault is applied on top of the test's own settings and before they are moved into the
    // session; settings must not be used after that.
    c.fault(settings.services);
    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    ASSERT_TRUE(session) << error;
    // The daily reward was taken today, so the only coins are the level's.
    session->store().SetString("Save_TimeDaily", "2026-12-05 09:00");
    session->store().SetInt("Save_NumberDaily", 1);
    ShellRunOptions shell;
    shell.autoplay = c.goal;
    // One level is enough: the run should end by itself after the result screen has been left.
    shell.levels = 1;
    shell.rewardedChoice = c.choice == Choice::Rewarded;
    InstallShellPlugin(*session, shell);
    int multiplier = 0;
    session->AddPlugin(std::make_unique<MultiplierWatch>(multiplier));
    session->RunHeadless(false);
    session->End();

    const RunSummary summary = session->Summary();
    EXPECT_EQ(session->exitCode(), 0) << session->failure();
    // A run that is stuck, for instance on a screen waiting for an ad, goes on to the limit, so a
    // smaller time shows that the autopilot got through.
    EXPECT_LT(summary.t, LIMIT_SECONDS) << "the run ran out of time on screen " << summary.screen;
    const std::string log = testing::ReadAll(dir / "log.txt");
    const std::string events = testing::ReadAll(dir / "analytics.jsonl");
    // A line counts wherever it turns up, in the log or among the analytics events, so a row does
    // not have to say which file it means.
    const auto saw = [&](std::string_view line) {
        return log.find(line) != std::string::npos || events.find(line) != std::string::npos;
    };
    // Without this check a fault that had no effect would pass as one the game had coped with.
    EXPECT_TRUE(saw(c.seen)) << "the fault did not happen: no " << c.seen;
    if (c.unseen) {
        EXPECT_FALSE(saw(c.unseen)) << c.unseen;
    }
    if (c.choice == Choice::Rewarded) {
        // Proves that the autopilot took the rewarded button. A plain win also ends with 100
        // coins, so the coins alone could not tell an ad that failed to pay from one that was not
        // asked for.
        EXPECT_TRUE(saw("I autopilot: took the rewarded choice"));
    }
    // Both are needed for a reward. In "rewarded closed early" the choice is Rewarded but adPays
    // is false, so a win must still bring exactly 100 coins.
    const bool rewarded = c.choice == Choice::Rewarded && c.adPays;
    const int coins = session->store().GetInt("Save_Money");
    const int day = session->store().GetInt("Save_Level_Show");
    if (c.goal == AutopilotGoal::Win) {
        EXPECT_EQ(summary.won, 1);
        EXPECT_EQ(summary.buildIndex, 2) << "the next level is open";
        EXPECT_EQ(day, 2);
        // This works in both directions: the reward event must be there when the ad paid and must
        // be absent when it did not.
        EXPECT_EQ(saw("REWARD_GOLD_LEVEL_"), rewarded);
        if (rewarded) {
            // If the watch had not seen the win screen, multiplier would still be 0 and could
            // equal a payout of nothing; asking for more than the plain 100 rules that out.
            EXPECT_GT(multiplier, PLAIN_WIN_COINS);
            EXPECT_EQ(coins, multiplier) << "the multiplier pays what its needle showed";
        } else {
            EXPECT_EQ(coins, PLAIN_WIN_COINS);
        }
    } else {
        EXPECT_EQ(summary.lost, 1);
        // A lost level pays no coins even when the skip ad is watched to its end; what that ad
        // buys is the next level.
        EXPECT_EQ(coins, 0);
        EXPECT_EQ(saw("REWARD_NEXT_LEVEL_"), rewarded);
        if (rewarded) {
            EXPECT_EQ(summary.buildIndex, 2) << "the skip opens the next level";
            EXPECT_EQ(day, 2);
        } else {
            EXPECT_EQ(summary.buildIndex, 1) << "the retry opens the same level";
            EXPECT_EQ(day, 1);
        }
    }
    // The whole log is printed for failing cases only, which keeps the output of a passing suite
    // short.
    if (HasFailure()) std::printf("log.txt of the run:\n%s", log.c_str());
}

// GoogleTest accepts no spaces or punctuation in the name of a case, so only letters and digits
// are kept: "rewarded not filled, lost" becomes "rewardednotfilledlost". Names must stay unique
// after that, so two rows may not differ in punctuation alone.
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name;
    // The cast in the loop matters because isalnum is undefined for negative values, which a plain
    // char can hold.
    for (const char* p = info.param.name; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// Each row becomes a test of its own under EveryFault/ServiceFault, so a single fault can be run
// with a filter on its name.
INSTANTIATE_TEST_SUITE_P(EveryFault, ServiceFault, ::testing::ValuesIn(CASES), CaseName);

} // namespace
} // namespace tenfold
