// Fixed headless runs of the real binary, compared byte for byte with the analytics log and
// the settings dump they wrote when last recorded. A change that alters a run updates its
// files in the same commit, on purpose: TENFOLD_UPDATE_GOLDEN=1 ctest -R GoldenRun rewrites
// them (see golden/README.md).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

using engine::testing::TempFolder;
using tenfold::testing::ReadAll;
using tenfold::testing::RunResult;
using tenfold::testing::RunTenfold;

namespace {

namespace fs = std::filesystem;

struct GoldenRun {
    const char* name;                            // its folder under golden/
    std::vector<std::vector<std::string>> prefs; // `prefs set` arguments, before the run
    std::vector<std::string> args;               // besides --headless, --seed, --services, --data
};

const GoldenRun RUNS[] = {
    {"win_level_1", {}, {"--autoplay", "win", "--levels", "1"}},
    // Each minigame's own win, its level scene opened first.
    {"win_candy_carving", {{"Save_Level", "2"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_tug_of_war", {{"Save_Level", "3"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_glass_bridge", {{"Save_Level", "4"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_bomb_tag", {{"Save_Level", "5"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_survival", {{"Save_Level", "6"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_plate_jumping", {{"Save_Level", "7"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_hide_and_seek", {{"Save_Level", "8"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_marbles", {{"Save_Level", "9"}}, {"--autoplay", "win", "--levels", "1"}},
    {"win_paper_flipping", {{"Save_Level", "10"}}, {"--autoplay", "win", "--levels", "1"}},
    // The whole season from a fresh install: ten minigames, the season's end, build index 1 again.
    {"season_cycle", {}, {"--autoplay", "win", "--levels", "10"}},
    // The lose autopilot takes the plain choice, the same level again, and starts it anew.
    {"lose_and_retry", {}, {"--autoplay", "lose", "--seconds", "31"}},
    // Claimed yesterday as day 6: the seventh tile is due when the level scene opens.
    {"daily_day_7",
     {{"Save_TimeDaily", "2026-12-04 09:00", "--type", "string"}, {"Save_NumberDaily", "6"}},
     {"--autoplay", "win", "--levels", "1"}},
    // Claimed earlier today, so the home screen opens and the script walks into the shop.
    {"buy_skin",
     {{"Save_TimeDaily", "2026-12-05 08:00", "--type", "string"},
      {"Save_NumberDaily", "1"},
      {"Save_Money", "1200"}},
     {"--autoplay", "off"}},
};

// Names the run in test output instead of dumping its bytes.
void PrintTo(const GoldenRun& run, std::ostream* os) {
    *os << run.name;
}

fs::path GoldenDir(const GoldenRun& run) {
    return fs::path(TENFOLD_GOLDEN_DIR) / run.name;
}

bool Updating() {
    const char* v = std::getenv("TENFOLD_UPDATE_GOLDEN");
    return v && std::string(v) == "1";
}

// Where two texts part, as "line N" with both lines, so a failure reads without a diff tool.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream e(expected), a(actual);
    std::string le, la;
    for (int line = 1;; ++line) {
        const bool moreE = static_cast<bool>(std::getline(e, le));
        const bool moreA = static_cast<bool>(std::getline(a, la));
        if (!moreE && !moreA) return "the same lines, but not the same bytes (line endings?)";
        if (!moreE || !moreA || le != la)
            return "line " + std::to_string(line) + "\n  golden: " + (moreE ? le : "<end>") +
                   "\n  run:    " + (moreA ? la : "<end>");
    }
}

void Compare(const fs::path& golden, const std::string& actual) {
    if (Updating()) {
        std::ofstream(golden, std::ios::binary) << actual;
        return;
    }
    ASSERT_TRUE(fs::exists(golden)) << golden << " is missing; record it with TENFOLD_UPDATE_GOLDEN=1";
    const std::string expected = ReadAll(golden);
    EXPECT_TRUE(expected == actual) << golden.filename() << " differs at "
                                    << FirstDifference(expected, actual)
                                    << "\nIf the change is meant, rerun with TENFOLD_UPDATE_GOLDEN=1 and "
                                       "commit the golden files with it.";
}

class GoldenRunTest : public ::testing::TestWithParam<GoldenRun> {};

} // namespace

TEST_P(GoldenRunTest, WritesTheRecordedAnalyticsAndSettings) {
    const GoldenRun& run = GetParam();
    const fs::path dir = GoldenDir(run);
    TempFolder data;
    for (const auto& set : run.prefs) {
        std::vector<std::string> args{"prefs", "--data", data.path().string(), "set"};
        args.insert(args.end(), set.begin(), set.end());
        RunResult r = RunTenfold(args);
        ASSERT_EQ(r.status, 0) << r.err;
    }
    std::vector<std::string> args{
        "--headless",        "--seed", "1", "--services", (dir / "services.json").string(), "--data",
        data.path().string()};
    if (fs::exists(dir / "script.txt")) args.insert(args.end(), {"--script", (dir / "script.txt").string()});
    args.insert(args.end(), run.args.begin(), run.args.end());
    RunResult played = RunTenfold(args);
    ASSERT_EQ(played.status, 0) << played.err;

    RunResult dump = RunTenfold({"prefs", "--data", data.path().string(), "dump"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    Compare(dir / "analytics.jsonl", ReadAll(data / "analytics.jsonl"));
    Compare(dir / "prefs.json", dump.out);
}

INSTANTIATE_TEST_SUITE_P(GoldenRun, GoldenRunTest, ::testing::ValuesIn(RUNS),
                         [](const ::testing::TestParamInfo<GoldenRun>& run) { return run.param.name; });

// The whole season as a bug report carries it: one recorded file, played again to the same
// analytics and settings as the season's golden run.
TEST(GoldenReplay, TheRecordedSeasonPlaysAgainToTheSameAnalyticsAndSettings) {
    const fs::path dir = fs::path(TENFOLD_GOLDEN_DIR) / "season_cycle";
    TempFolder data;
    if (Updating()) {
        RunResult recorded =
            RunTenfold({"--headless", "--seed", "1", "--services", (dir / "services.json").string(), "--data",
                        data.path().string(), "--autoplay", "win", "--levels", "10", "--record",
                        (dir / "cycle.replay").string()});
        ASSERT_EQ(recorded.status, 0) << recorded.err;
        return;
    }
    RunResult played =
        RunTenfold({"--replay", (dir / "cycle.replay").string(), "--data", data.path().string()});
    ASSERT_EQ(played.status, 0) << played.err;
    EXPECT_TRUE(ReadAll(data.path() / "analytics.jsonl") == ReadAll(dir / "analytics.jsonl"))
        << FirstDifference(ReadAll(dir / "analytics.jsonl"), ReadAll(data.path() / "analytics.jsonl"));
    RunResult dump = RunTenfold({"prefs", "--data", data.path().string(), "dump"});
    ASSERT_EQ(dump.status, 0) << dump.err;
    EXPECT_EQ(dump.out, ReadAll(dir / "prefs.json"));
}
