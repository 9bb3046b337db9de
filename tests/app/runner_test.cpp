// Drives the built binary: its exit status and messages are a stable interface.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

using engine::testing::TempFolder;

namespace {

using tenfold::testing::ReadAll;
using Result = tenfold::testing::RunResult;

// Arguments are quoted for the shell; the tests pass only plain paths and words.
Result Tenfold(const std::string& args) {
    // The streams go to a folder of their own, apart from the one a test passes as --data, so they
    // cannot mix with the files the run leaves there.
    TempFolder capture;
    const std::string binary = tenfold::testing::TenfoldBinary().string();
    // A hung run fails its test instead of stalling the suite.
    const std::string command = "timeout 60 '" + binary + "' " + args + " >'" + (capture / "out").string() +
                                "' 2>'" + (capture / "err").string() + "' </dev/null";
    // The command goes through a shell, which does the redirections and hands on this process's
    // environment, where RunTenfold passes exactly the one it is given. Standard input is
    // /dev/null, so a run that reads it meets the end of the input instead of waiting.
    const int raw = std::system(command.c_str());
    Result r;
    // std::system returns a wait status, not an exit code, so exit 2 has to be unpacked before a
    // test can compare it. When the time limit strikes, timeout itself exits with 124, which
    // matches none of the 0, 1 and 2 the tests expect; -1 means there was no normal exit.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadAll(capture / "out");
    r.err = ReadAll(capture / "err");
    return r;
}

// Puts an input file into the test's folder and returns its path, ready to be joined to the
// arguments. A second call with the same name replaces the text.
std::string Write(const TempFolder& dir, const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the whole text is on
    // disk before the binary is started.
    std::ofstream(dir / name) << text;
    return (dir / name).string();
}

} // namespace

TEST(Runner, AHeadlessRunEndsWithItsSummaryLine) {
    TempFolder data;
    Result r = Tenfold("--headless --autoplay off --seed 5 --seconds 5 --data " + data.path().string());
    EXPECT_EQ(r.status, 0) << r.err;
    // The comparison covers all of standard output, with the final newline, so one more line
    // printed there, or a field renamed or moved, breaks the test.
    EXPECT_EQ(r.out,
              "{\"t\": 5.000, \"scene\": \"Loading\", \"buildIndex\": 11, \"screen\": \"None\", \"won\": 0, "
              "\"lost\": 0, \"seed\": 5}\n");
    EXPECT_NE(ReadAll(data / "log.txt").find("scene active: Loading (build index 11)"), std::string::npos);
}

// The build bakes the navigation meshes of the game's own scenes beside the binary, so the
// first level (red light, green light) builds none. The sanitizer build bakes none: its runs
// build the meshes as they go and keep them in the data folder.
TEST(Runner, AFreshInstallsFirstLevelLoadsTheNavigationMeshTheBuildBaked) {
    TempFolder data;
    Result r = Tenfold("--headless --autoplay win --levels 1 --seed 1 --data " + data.path().string());
    ASSERT_EQ(r.status, 0) << r.err;
#if defined(TENFOLD_SANITIZED)
    // Only the folder's presence is checked here, since this build makes its meshes during the
    // run.
    EXPECT_TRUE(std::filesystem::exists(data / "navmesh"));
#else
    // The baked folder is looked up beside the executable, not in the data folder. If it is
    // absent, is_empty throws, which GoogleTest reports as a failure too.
    EXPECT_FALSE(std::filesystem::is_empty(tenfold::testing::TenfoldBinary().parent_path() / "navmesh"));
    EXPECT_FALSE(std::filesystem::exists(data / "navmesh")) << "the level built its mesh again";
#endif
}

TEST(Runner, WithoutASeedOneIsDrawnAndPrinted) {
    TempFolder data;
    Result r = Tenfold("--headless --autoplay off --seconds 0.1 --data " + data.path().string());
    EXPECT_EQ(r.status, 0);
    auto at = r.err.find("tenfold: seed ");
    ASSERT_NE(at, std::string::npos) << r.err;
    // The prefix "tenfold: seed " is 14 characters long, and the seed runs from there to the end
    // of its line. With the prefix at 0 and the newline at 16, two characters are taken from
    // position 14.
    const std::string seed = r.err.substr(at + 14, r.err.find('\n', at) - at - 14);
    // The closing brace belongs to the search: without it a drawn seed of 77 would also match a
    // summary that says 770.
    EXPECT_NE(r.out.find("\"seed\": " + seed + "}"), std::string::npos) << r.out;
}

// Each case holds a kind of bad input and the part of the message that must point to it: an
// unknown field, a wrong type, broken JSON, numbers too large to hold (1e400 for a double, 2^64 -
// 1 for a signed 64-bit integer), a key with control characters and a key of ten million letters.
TEST(Runner, ABadServicesFileExitsTwoNamingTheField) {
    TempFolder dir;
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {R"({"ads": {"loadSecs": 1}})", "\"ads.loadSecs\""},
        {R"({"consent": {"formRequired": "yes"}})", "\"consent.formRequired\""},
        {"{\"network\": tru}", "line 1"},
        {R"({"ads": {"revenue": 1e400}})", "number overflow"},
        {R"({"nativePrefs": {"n": 18446744073709551615}})", "\"nativePrefs.n\""},
        {"{\"\\u001b[2J\\u001b]0;x\\u0007\": 1}", "\"\\x1B[2J\\x1B]0;x\\x07\" is not a known field"},
        {"{\"" + std::string(10'000'000, 'k') + "\": 1}", "kkk...\" is not a known field"},
    };
    for (auto& c : cases) {
        // The same services.json is overwritten for every case, so each run sees only its own
        // text.
        const std::string file = Write(dir, "services.json", c.text);
        Result r =
            Tenfold("--headless --seconds 1 --services " + file + " --data " + (dir / "data").string());
        EXPECT_EQ(r.status, 2) << c.text;
        EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err.substr(0, 300);
        // The newline count and the size limit below hold for every case, so even the
        // ten-million-letter key has to come out shortened and on one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << "one line: " << r.err.substr(0, 300);
        EXPECT_LT(r.err.size(), 400u) << "cut";
        // The key with control characters must appear in its escaped spelling; a raw escape byte
        // would reach the terminal of whoever runs the program.
        EXPECT_EQ(r.err.find('\x1b'), std::string::npos);
        // A refused file yields no summary line, so a script that reads standard output cannot
        // take the failure for a result.
        EXPECT_TRUE(r.out.empty());
    }
    Result missing = Tenfold("--headless --services " + (dir / "absent.json").string());
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("absent.json: cannot read"), std::string::npos) << missing.err;
}

TEST(Runner, AMalformedScriptExitsTwoNamingTheLine) {
    TempFolder dir;
    // The bad command stands on the third line of the file, and the comment before it counts, so
    // the number in the message is the one an editor shows.
    const std::string file = Write(dir, "script.txt", "1 tap A\n# fine\n3 fly away\n");
    Result r = Tenfold("--headless --script " + file + " --data " + (dir / "data").string());
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3: unknown command \"fly\": \"3 fly away\""), std::string::npos) << r.err;
}

// Some of these are wrong only in company: --screenshot without --at and --at without --screenshot
// are both refused, while the pair with 1e300 is complete but has an impossible time. The quotes
// in --data '' are removed by the shell, which leaves an empty argument.
TEST(Runner, BadOptionsExitTwoWithOneLine) {
    for (const char* args :
         {"--seconds -1", "--seconds soon", "--seconds 1e13", "--at 1e300 --screenshot s.png", "--data ''",
          "--levels 0", "--autoplay maybe", "--size 12", "--size 720x", "--screenshot shot.png", "--at 3",
          "--seed -4", "--bogus"}) {
        Result r = Tenfold(std::string("--headless ") + args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << args << ": " << r.err;
    }
}

TEST(Runner, TheScriptQuitsTheRun) {
    TempFolder dir;
    const std::string file = Write(dir, "script.txt", "2.5 quit\n");
    Result r = Tenfold("--headless --seed 1 --script " + file + " --data " + (dir / "data").string());
    EXPECT_EQ(r.status, 0) << r.err;
    // Searching backwards from position 0 makes this a prefix test. The time must start with 2.5,
    // and the digits after it are left open.
    EXPECT_EQ(r.out.rfind("{\"t\": 2.5", 0), 0u) << r.out;
}

namespace {

// Where `text` is first logged at or after `from`, or npos.
std::size_t Logged(const std::string& log, const std::string& text, std::size_t from = 0) {
    // A missing start gives a missing result, so searches can be chained: when the first line was
    // not logged, the one looked for after it counts as absent too.
    return from == std::string::npos ? std::string::npos : log.find(text, from);
}

} // namespace

TEST(Runner, AFreshInstallHearsTheHomeMusicTheClicksTheShotsAndTheResultMusic) {
    TempFolder data;
    Result r = Tenfold("--headless --autoplay lose --levels 1 --seed 3 --data " + data.path().string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = ReadAll(data / "log.txt");
    for (const char* line : {"I sound: loop BG_Home", "I sound: play Click", "I sound: stop BG_Home",
                             "I sound: loop SoundMap1", "I sound: play GunShoot", "I sound: loop BG_Lose"})
        EXPECT_NE(Logged(log, line), std::string::npos) << line;
    // Only the first occurrence of each is compared, and the loop above has already reported
    // either line if it is absent.
    EXPECT_LT(Logged(log, "sound: play GunShoot"), Logged(log, "sound: loop BG_Lose"));
}

TEST(Runner, ATapBehindAFullScreenAdDoesNothingUntilTheAdIsHidden) {
    TempFolder data;
    Result r = Tenfold("--headless --autoplay lose --levels 1 --seed 3 --data " + data.path().string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = ReadAll(data / "log.txt");
    const std::size_t shown = Logged(log, "ads: displayed interstitial");
    ASSERT_NE(shown, std::string::npos) << log;
    // The autopilot goes on tapping the lose screen's button; only a tap that lands clicks.
    EXPECT_LT(Logged(log, "ads: hidden interstitial", shown), Logged(log, "sound: play Click", shown));
}

TEST(Runner, WithoutANetworkAdsFailToLoadAndRetryAndTheRemoteFetchFails) {
    TempFolder dir;
    const std::string file = Write(dir, "services.json", R"({"network": false})");
    Result r = Tenfold("--headless --autoplay off --seed 2 --seconds 20 --services " + file + " --data " +
                       (dir / "data").string());
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string log = ReadAll(dir / "data" / "log.txt");
    const std::size_t failed = Logged(log, "ads: load failed interstitial");
    EXPECT_NE(failed, std::string::npos) << log;
    // The search starts at the failure because the first load request lies before it; only a
    // request after that point is a retry.
    EXPECT_NE(Logged(log, "ads: load interstitial", failed), std::string::npos) << "a retry follows";
    EXPECT_EQ(Logged(log, "ads: loaded"), std::string::npos);
    EXPECT_NE(Logged(log, "remote-config: fetch failed"), std::string::npos);
    EXPECT_EQ(Logged(log, "Remote data loaded"), std::string::npos);
}

// On Linux a folder can be opened for reading and fails only when it is read, so a check of the
// opening alone would let it pass as an empty file.
TEST(Runner, AFolderGivenAsScriptOrServicesFileCannotBeRead) {
    TempFolder dir;
    for (const char* option : {"--script", "--services"}) {
        Result r = Tenfold(std::string("--headless --seconds 1 ") + option + " " + dir.path().string() +
                           " --data " + (dir / "data").string());
        EXPECT_EQ(r.status, 2) << option;
        EXPECT_NE(r.err.find("cannot read the file"), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

TEST(Runner, AnalyticsThatCannotBeWrittenFailTheRunAndSaySo) {
    TempFolder data;
    // The device that is always full: every write to it fails as on a full disk.
    std::filesystem::create_symlink("/dev/full", data / "analytics.jsonl");
    Result r = Tenfold("--headless --autoplay off --seed 5 --seconds 15 --data " + data.path().string());
    // Status 1 marks a run that went wrong, as against the 2 of refused options and input files.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("analytics events were not written"), std::string::npos) << r.err;
    EXPECT_NE(ReadAll(data / "log.txt").find("E analytics: cannot write"), std::string::npos);
}
