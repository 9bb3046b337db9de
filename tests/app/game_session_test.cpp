/*
 * Opens game sessions inside the test process against temporary data folders, runs them headless
 * and checks what they leave behind: the log, the analytics file, the store's values, the summary
 * and the exit code. Most tests start from one set of settings with a fixed seed and local time,
 * which is what lets the expected times and texts be constants. A session comes from
 * GameSession::Open, which yields a null pointer and an error text on failure, and is then driven
 * by RunHeadless or frame by frame. Log and analytics files are read only after End.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/game_session.h"
#include "shell/game_scenes.h"
#include "shell/prefs.h"
#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

using namespace tenfold;
using engine::testing::TempFolder;

namespace {

using tenfold::testing::ReadAll;

// The time of the first log line holding `text`, or -1.
double LoggedAt(const std::string& log, const std::string& text) {
    // Only the first match counts. A caller that wants a later one cuts the front off the log
    // before passing it in.
    auto at = log.find(text);
    if (at == std::string::npos) return -1;
    // Walks back from the match to the start of its line and reads the number up to the first
    // space. In "0.0 a\n4.0 b" a search for "b" matches at 10, the line starts at 6 and "4.0" is
    // parsed. A line that does not begin with a number makes stod throw.
    auto start = log.rfind('\n', at);
    start = start == std::string::npos ? 0 : start + 1;
    return std::stod(log.substr(start, log.find(' ', start) - start));
}

SessionSettings Settings(const TempFolder& dir, double seconds) {
    SessionSettings s;
    s.dataDir = dir.path();
    s.seed = 11;
    s.seconds = seconds;
    s.services.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
    return s;
}

// Gives back the session already ended, so that callers can still ask for its world, store and
// summary. The result is null when opening failed. EXPECT is used because gtest's ASSERT macros
// cannot stand in a function that returns a value.
std::unique_ptr<GameSession> RunToEnd(SessionSettings settings) {
    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    EXPECT_TRUE(session) << error;
    if (session) {
        session->RunHeadless(false);
        session->End();
    }
    return session;
}

// Writes down each call as text, with coordinates cut to whole numbers and only x kept: "touch
// down 5 6" becomes "touch 5". Tap records the path before answering and succeeds for "Here"
// alone, so a script can exercise both outcomes.
class Recorder final : public ScriptInput {
public:
    std::vector<std::string> calls;
    bool Tap(std::string_view path) override {
        calls.push_back("tap " + std::string(path));
        return path == "Here";
    }
    void Touch(ScriptTouch, engine::Vector2 p) override {
        calls.push_back("touch " + std::to_string(int(p.x)));
    }
    void Joystick(float x, float) override { calls.push_back("joystick " + std::to_string(int(x))); }
    void Key(std::string_view k) override { calls.push_back("key " + std::string(k)); }
};

} // namespace

TEST(GameSession, AFreshInstallReachesTheFirstLevelAndStoresTheCounters) {
    TempFolder dir;
    auto session = RunToEnd(Settings(dir, 16));
    ASSERT_TRUE(session);
    const std::string log = ReadAll(dir / "log.txt");
    EXPECT_NEAR(LoggedAt(log, "scene active: InitScene (build index 0)"), 0, 1e-9);
    EXPECT_NEAR(LoggedAt(log, "scene active: Loading (build index 11)"), 4.0, 0.05);
    EXPECT_NEAR(LoggedAt(log, "scene active: Level Green (build index 1)"), 14.0, 0.1)
        << "8 s of bar, 2 s of ad";
    const std::string analytics = ReadAll(dir / "analytics.jsonl");
    EXPECT_EQ(analytics.find("INTERNET_CHECK_FALSE"), std::string::npos);
    auto first = analytics.find("\"INTERNET_CHECK_TRUE_START\"");
    EXPECT_NE(first, std::string::npos);
    // The search resumes 20 characters on, past the name just found; from `first` itself it would
    // find the same event again.
    EXPECT_EQ(analytics.find("INTERNET_CHECK", first + 20), std::string::npos)
        << "exactly one reachability event";
    // The default of -1 tells a stored 1 from a key that was never written.
    EXPECT_EQ(session->store().GetInt("Save_Level", -1), 1);
    EXPECT_EQ(session->store().GetInt("Save_Level_Show", -1), 1);
    auto summary = session->Summary();
    EXPECT_EQ(summary.Json(), R"({"t": 16.000, "scene": "Level Green", "buildIndex": 1, "screen": "None", )"
                              R"("won": 0, "lost": 0, "seed": 11})");
}

TEST(GameSession, TheSameSeedServicesAndScriptGiveTheSameFilesToTheByte) {
    TempFolder a, b;
    auto settings = [](const TempFolder& dir) {
        SessionSettings s = Settings(dir, 20);
        s.script = *ParseScript("15 pause\n16 resume\n17 tap Nothing").commands;
        return s;
    };
    RunToEnd(settings(a));
    RunToEnd(settings(b));
    EXPECT_EQ(ReadAll(a / "log.txt"), ReadAll(b / "log.txt"));
    EXPECT_EQ(ReadAll(a / "analytics.jsonl"), ReadAll(b / "analytics.jsonl"));
    // Two empty logs would be equal as well, so the size shows that there was something to
    // compare.
    EXPECT_GT(ReadAll(a / "log.txt").size(), 1000u);
}

TEST(GameSession, ScriptLinesGoToTheInputAndTheDevice) {
    TempFolder dir;
    SessionSettings s = Settings(dir, 30);
    s.script = *ParseScript("16 tap Here\n16.5 tap Gone\n17 touch down 5 6\n17 joystick 1 0\n17 key P\n"
                            "18 pause\n19 resume\n20 quit")
                    .commands;
    std::string error;
    auto session = GameSession::Open(std::move(s), error);
    ASSERT_TRUE(session);
    auto recorder = std::make_unique<Recorder>();
    // The session takes ownership of the recorder, so the raw pointer is kept before the move. It
    // is good only while the session holds that recorder.
    Recorder* calls = recorder.get();
    session->SetScriptInput(std::move(recorder));
    session->RunHeadless(false);
    session->End();
    // Pause, resume and quit are missing here because they do not pass through ScriptInput.
    EXPECT_EQ(calls->calls,
              (std::vector<std::string>{"tap Here", "tap Gone", "touch 5", "joystick 1", "key P"}));
    EXPECT_NEAR(session->world().clock.unscaledTime(), 20, 0.02) << "quit ends the run";
    EXPECT_TRUE(session->world().isQuitting());
    const std::string log = ReadAll(dir / "log.txt");
    EXPECT_NE(log.find("E script line 2: nothing visible and interactable to tap: \"16.5 tap Gone\""),
              std::string::npos);
    EXPECT_EQ(log.find("tap Here"), std::string::npos);
    EXPECT_NEAR(LoggedAt(log, "device: pause"), 18, 0.02);
    // Back from the background with an app-open ad loaded: it is shown.
    EXPECT_NEAR(LoggedAt(log.substr(log.find("device: resume")), "ads: show appOpen"), 19, 0.02);
    // The failed tap is logged as an error but does not make the run fail.
    EXPECT_EQ(session->exitCode(), 0);
}

TEST(GameSession, TheRunStopsExactlyAtItsSecondsOrWhenTheWorldQuits) {
    TempFolder dir;
    // 1.01 s is 60.6 frames of 1/60 s, so a run that could stop only on whole frames of that
    // length would miss the mark.
    auto timed = RunToEnd(Settings(dir, 1.01));
    ASSERT_TRUE(timed);
    EXPECT_EQ(timed->world().clock.unscaledTimeUs(), 1010000);

    TempFolder other;
    SessionSettings s = Settings(other, 100);
    std::string error;
    auto session = GameSession::Open(std::move(s), error);
    ASSERT_TRUE(session);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(session->Frame(1.0 / 60));
    // Ten frames are about 0.17 s of the 100 allowed, so only Quit can be what makes the next
    // Frame return false.
    session->world().Quit();
    EXPECT_FALSE(session->Frame(1.0 / 60));
}

TEST(GameSession, AFolderThatCannotHoldTheFilesIsAFailureAtRunTime) {
    SessionSettings s;
    // Linux lets no process create folders in /proc, not even root.
    s.dataDir = "/proc/tenfold-no-such-folder";
    std::string error;
    EXPECT_FALSE(GameSession::Open(std::move(s), error));
    EXPECT_NE(error.find("cannot"), std::string::npos);

    // Fails after the store opened: the store's binding goes with it.
    TempFolder dir;
    // A folder already has the file's name, so the file cannot be opened for writing.
    std::filesystem::create_directory(dir / "analytics.jsonl");
    SessionSettings late;
    late.dataDir = dir.path();
    EXPECT_FALSE(GameSession::Open(std::move(late), error));
    EXPECT_NE(error.find("analytics.jsonl"), std::string::npos);
    EXPECT_EQ(Prefs::bound(), nullptr);
}

TEST(GameSession, AndroidKeepsTheConsentStringInItsPreferencesBetweenLaunches) {
    TempFolder dir;
    auto launch = [&dir] {
        SessionSettings s = Settings(dir, 8);
        s.services.platform = engine::services::PlatformKind::Android;
        s.services.consent.formRequired = true;
        s.services.consent.writes = "1~2878.3331";
        s.services.nativePrefs["IABTCF_AddtlConsent"] = std::string{};
        return s;
    };
    RunToEnd(launch());
    ASSERT_NE(ReadAll(dir / "log.txt").find("consent: form dismissed"), std::string::npos);
    std::filesystem::remove(dir / "log.txt");

    std::string error;
    auto second = GameSession::Open(launch(), error);
    ASSERT_TRUE(second) << error;
    // Read straight after opening: the string has to be there before the second session runs a
    // frame.
    EXPECT_EQ(second->services().device().android().PreferenceString("IABTCF_AddtlConsent"), "1~2878.3331");
}

TEST(GameSession, ARunWhoseStoreWritesFailedFailsAndSaysSo) {
    TempFolder dir;
    std::string error;
    auto session = GameSession::Open(Settings(dir, 20), error);
    ASSERT_TRUE(session) << error;
    // Switched on after opening, so the session starts normally and only later writes fail.
    session->store().SimulateFullDisk(true);
    session->RunHeadless(false);
    session->End();
    EXPECT_EQ(session->exitCode(), 1);
    EXPECT_NE(session->failure().find("writes to the settings store failed"), std::string::npos)
        << session->failure();
}
