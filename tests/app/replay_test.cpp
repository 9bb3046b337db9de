/*
 * Checks replays at two levels. The ReplayFile tests build and parse the text format in memory,
 * while the others run the built binary. There a run is recorded, played again into a second
 * folder and compared byte for byte, or the binary is given options it has to refuse. The format
 * goes from a header with the run's settings to the screen size, the inputs in frame order and an
 * end line, and the parser names the line at which a broken file goes wrong.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/replay.h"
#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

namespace tenfold {
namespace {

using engine::input::InputEvent;
using engine::testing::TempFolder;
using tenfold::testing::ReadAll;
using tenfold::testing::RunTenfold;

TEST(ReplayFile, EveryKindOfInputAndSettingReadsBackAsWritten) {
    Replay replay;
    replay.version = "1.2.3";
    // This is 2^53 - 1, and all sixteen digits have to come back.
    replay.seed = 9007199254740991ull;
    // The format is read line by line, so a text with line breaks, quotes and backslashes of its
    // own shows whether the quoting restores it exactly.
    replay.services = "{\n  \"network\": false,\n  \"packageId\": \"a \\\"b\\\"\"\n}\n";
    replay.localTime = {2026, 12, 5, 10, 0, 59};
    // An integer, a float and a string.
    replay.store = {
        {"Save_Level", 7}, {"Save_Volume", 0.1f}, {"Save_TimeDaily", std::string("2026-12-05 09:00")}};
    replay.androidPrefs = "{}";
    replay.autoplay = "lose";
    replay.levels = 3;
    replay.seconds = 12.5;
    replay.scene = "Marble Game";
    // The # belongs to the script's text: it and all that follows must survive, down to the final
    // line break.
    replay.script = "13.0 tap WinUI/NextLevel # a comment\n";
    // 0.1f and a third have no exact decimal form, yet the positions are compared with ==, so
    // enough digits must be written to restore the same float. Frames 3 and 4 hold two events
    // each: equal frames are allowed and keep their order.
    replay.inputs = {{3, InputEvent::PointerDown({540.25f, 0.1f}, 1)},
                     {3, InputEvent::PointerMove({1.0f / 3, 2}, 1)},
                     {4, InputEvent::PointerUp({5, 6}, 1)},
                     {4, InputEvent::PointerUpInPlace(0)},
                     {5, InputEvent::KeyDown("Space")},
                     {6, InputEvent::KeyUp("P")},
                     {7, InputEvent::Joystick("movement", {-1, 0.70710677f})}};
    // The pieces are joined in the order a recording has them: header, screen, inputs, end.
    std::string text = ReplayHeader(replay) + ReplayScreenLine(1080, 1920);
    for (auto& input : replay.inputs) text += ReplayInputLine(input);
    text += ReplayEndLine(120);

    auto read = ParseReplay(text);
    ASSERT_TRUE(read.replay) << read.error;
    const Replay& r = *read.replay;
    EXPECT_EQ(r.version, replay.version);
    EXPECT_EQ(r.seed, replay.seed);
    EXPECT_EQ(r.services, replay.services);
    EXPECT_EQ(r.localTime, replay.localTime);
    ASSERT_EQ(r.store.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.store[i].key, replay.store[i].key);
        EXPECT_EQ(r.store[i].value, replay.store[i].value);
    }
    EXPECT_EQ(r.androidPrefs, replay.androidPrefs);
    EXPECT_EQ(r.autoplay, "lose");
    EXPECT_EQ(r.levels, 3);
    EXPECT_EQ(r.seconds, 12.5);
    EXPECT_EQ(r.scene, replay.scene);
    EXPECT_EQ(r.script, replay.script);
    EXPECT_EQ(r.screenWidth, 1080);
    EXPECT_EQ(r.screenHeight, 1920);
    ASSERT_EQ(r.inputs.size(), replay.inputs.size());
    for (std::size_t i = 0; i < r.inputs.size(); ++i) {
        // Every field is compared whatever the kind, so those an event does not use must come back
        // at their defaults. hasPosition is what separates a release in place from one at a given
        // point.
        const auto &a = r.inputs[i].event, &b = replay.inputs[i].event;
        EXPECT_EQ(r.inputs[i].frame, replay.inputs[i].frame) << i;
        EXPECT_EQ(a.kind, b.kind) << i;
        EXPECT_EQ(a.pointerId, b.pointerId) << i;
        EXPECT_EQ(a.position, b.position) << i;
        EXPECT_EQ(a.hasPosition, b.hasPosition) << i;
        EXPECT_EQ(a.name, b.name) << i;
        EXPECT_EQ(a.value, b.value) << i;
    }
    // The end is kept apart from the inputs: the last one is at frame 7, but the run goes on to
    // 120.
    EXPECT_EQ(r.endFrame, 120);
}

TEST(ReplayFile, ABrokenFileSaysWhichLineAndWhy) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"", "the file is empty"},
        {"seed 4\n", "line 1: not a replay (it must begin \"tenfold-replay 1\")"},
        {"tenfold-replay 1\nseed 4\n", "the replay does not say the version that recorded it"},
        {"tenfold-replay 1\nversion 1\nseed -4\n", "line 3: seed needs a whole number"},
        {"tenfold-replay 1\nversion 1\ninput 5 down 0 1\n", "line 3: a pointer input needs x and y"},
        {"tenfold-replay 1\nversion 1\ninput 5 up 0\ninput 4 up 0\n",
         "line 4: inputs go in the order of their frames"},
        {"tenfold-replay 1\nversion 1\ninput 5 keydown P\n",
         "line 3: a key input needs the key's name in quotes"},
        {"tenfold-replay 1\nversion 1\nrm -rf /\n", "line 3: unknown line \"rm\""},
    };
    for (const auto& c : cases) {
        auto read = ParseReplay(c.text);
        EXPECT_FALSE(read.replay) << c.text;
        EXPECT_EQ(read.error, c.error) << c.text;
    }
}

struct RecordedRun {
    std::string log, analytics, out;
    int status = -1;
};

// Adds the headless switch and the data folder, then reads the files once the command has
// returned. The caller must check the status before trusting the texts.
RecordedRun Run(const TempFolder& data, std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data", data.path().string()});
    const auto result = RunTenfold(args);
    return {ReadAll(data / "log.txt"), ReadAll(data / "analytics.jsonl"), result.out, result.status};
}

// A recorded run, played again into a fresh folder, writes the same files to the byte.
void ExpectReplaysToTheByte(std::vector<std::string> args, const TempFolder& work) {
    // Two folders, so the replay cannot lean on the store the first run left. What it needs from
    // there has to come out of the replay file.
    TempFolder first, second;
    const std::string file = (work / "run.replay").string();
    args.insert(args.end(), {"--record", file});
    const RecordedRun recorded = Run(first, args);
    ASSERT_EQ(recorded.status, 0) << recorded.log;
    // Only the file is passed: seed, autoplay, script and services are not given again.
    const RecordedRun replayed = Run(second, {"--replay", file});
    ASSERT_EQ(replayed.status, 0) << replayed.log;
    EXPECT_EQ(replayed.log, recorded.log);
    EXPECT_EQ(replayed.analytics, recorded.analytics);
    EXPECT_EQ(replayed.out, recorded.out);
    // Without a recorded input, equal files would say nothing about playing inputs back. The
    // leading line break ties the match to the start of a line.
    EXPECT_NE(ReadAll(file).find("\ninput "), std::string::npos);
}

TEST(Replay, AnAutoplayedRedLightLevelReplaysToTheByte) {
    TempFolder work;
    ExpectReplaysToTheByte({"--autoplay", "win", "--levels", "1", "--seed", "11"}, work);
}

TEST(Replay, AScriptedRunReplaysToTheByte) {
    TempFolder work;
    // These temporary streams close at the end of their statements, so both files are complete
    // before the binary reads them. The joystick is pushed at 18 s and let go at 21 s, well inside
    // the 30 s run.
    std::ofstream(work / "play.txt") << "13.0 tap PopUpDaily/backButton\n13.5 tap TapToStartButton\n"
                                        "18.0 joystick 0 1\n21.0 joystick 0 0\n22.0 tap NoSuchButton\n";
    std::ofstream(work / "services.json") << "{\"remoteConfig\": {\"values\": {\"Time_Show_Ads\": 12}}}";
    // The replay is not told about play.txt or services.json, so equal output means that their
    // contents travelled in the recording.
    ExpectReplaysToTheByte({"--script", (work / "play.txt").string(), "--services",
                            (work / "services.json").string(), "--seconds", "30", "--seed", "4"},
                           work);
}

TEST(Replay, AReplayOfAnotherVersionSaysSoAndIsRefused) {
    TempFolder work, data;
    // The file has its first line, version, seed and end in place, which leaves the version as the
    // reason for the refusal.
    std::ofstream(work / "old.replay") << "tenfold-replay 1\nversion 0.0.0-old\nseed 1\nend 10\n";
    const auto result = RunTenfold(
        {"--headless", "--data", data.path().string(), "--replay", (work / "old.replay").string()});
    EXPECT_EQ(result.status, 2);
    // The message is matched only up to the running version, so the test need not change with each
    // release.
    EXPECT_NE(result.err.find("was recorded by version 0.0.0-old; this is version "), std::string::npos)
        << result.err;
    // The refusal comes before a log is started in the data folder.
    EXPECT_FALSE(std::filesystem::exists(data / "log.txt"));
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

TEST(Replay, BringsItsOwnChoicesSoOthersBesideItAreABadOption) {
    TempFolder work, data;
    std::ofstream(work / "run.replay") << "tenfold-replay 1\nversion 0.0.0-old\nseed 1\nend 10\n";
    for (const char* other : {"--seed", "--levels", "--seconds"}) {
        const auto result = RunTenfold({"--headless", "--data", data.path().string(), "--replay",
                                        (work / "run.replay").string(), other, "3"});
        EXPECT_EQ(result.status, 2) << other;
    }
}

TEST(SceneOption, AnUnknownSceneIsABadOptionNamingTheScenesThereAre) {
    TempFolder data;
    // Loading is a scene the game itself passes through, but it is not among those this option
    // opens.
    const auto result = RunTenfold({"--headless", "--data", data.path().string(), "--scene", "Loading"});
    EXPECT_EQ(result.status, 2);
    // Only the first name of the list is matched, so scenes can be added after it without touching
    // the test.
    EXPECT_NE(result.err.find("--scene: no scene \"Loading\" in this build; it opens \"ChooseGameScene\""),
              std::string::npos)
        << result.err;
    EXPECT_FALSE(std::filesystem::exists(data / "log.txt"));
}

} // namespace
} // namespace tenfold
