#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <fstream>
#include <sstream>

#include "app/autopilot_plugin.h"
#include "app/game_content.h"
#include "app/game_session.h"
#include "engine/ui/ui_query.h"
#include "shell/autopilot/level_autopilot.h"
#include "shell/autopilot/shell_autopilot.h"
#include "shell/gamemanager.h"
#include "shell/level_cycle.h"
#include "shell/lose_ui.h"
#include "shell/minigame.h"
#include "shell/practice.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"
#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

namespace tenfold {
namespace {

using tenfold::testing::ReadAll;

using engine::testing::TempFolder;

// The seed and the clock are fixed so that runs repeat, and app-open ads never fill, which keeps
// them out of these runs. A script passed here must parse, because its commands are dereferenced
// directly.
SessionSettings Settings(const TempFolder& dir, double seconds, std::string_view script = {}) {
    SessionSettings s;
    s.dataDir = dir.path();
    s.seed = 3;
    s.seconds = seconds;
    s.services.localTime = engine::text::DateTime{2026, 12, 5, 10, 0};
    s.services.ads.fill[static_cast<std::size_t>(engine::services::AdFormat::AppOpen)] = false;
    if (!script.empty()) s.script = *ParseScript(script).commands;
    return s;
}

// `claimedToday`: the daily reward was already taken, so no scene opens on it. `firstLevel`:
// the build index the loader opens.
std::unique_ptr<GameSession> RunSession(SessionSettings settings, const ShellRunOptions& shell,
                                        bool claimedToday = false, int firstLevel = 1,
                                        const std::function<void()>& beforeRun = {}) {
    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    EXPECT_TRUE(session) << error;
    if (!session) return nullptr;
    // The claim is stamped 09:00 on the day that Settings starts at 10:00, so the reward counts as
    // taken. The store is seeded after Open and before the run, in time for the first level to
    // read it.
    if (claimedToday) {
        session->store().SetString("Save_TimeDaily", "2026-12-05 09:00");
        session->store().SetInt("Save_NumberDaily", 1);
    }
    if (firstLevel != 1) session->store().SetInt("Save_Level", firstLevel);
    // Comes after Open and before the shell plugin goes in, so changes a test makes to the
    // strategy table are in place when play starts.
    if (beforeRun) beforeRun();
    InstallShellPlugin(*session, shell);
    session->RunHeadless(false);
    // The session is ended before it is returned because callers go on to read the analytics and
    // log files from its data folder.
    session->End();
    return session;
}

TEST(ShellRun, AScriptedTapOnPlayStartsTheFirstLevelOfAFreshInstall) {
    TempFolder dir;
    // A fresh install opens on the daily reward; the script closes it first.
    auto session =
        RunSession(Settings(dir, 20, "13.0 tap PopUpDaily/backButton\n13.5 tap TapToStartButton\n"), {});
    ASSERT_TRUE(session);
    const std::string analytics = ReadAll(dir.path() / "analytics.jsonl");
    std::vector<std::string> expected = {"INTERNET_CHECK_TRUE_INGAME", "START_LEVEL_001_GREEN_RED",
                                         "START_LEVEL_001", "PLAY_LEVEL_001_GREEN_RED", "PLAY_LEVEL_001"};
    // Each search starts where the last one matched, so the events must appear in this order. The
    // closing quote is part of the key, which keeps START_LEVEL_001 from matching
    // START_LEVEL_001_GREEN_RED. After one miss, at is npos and the later names fail too.
    std::size_t at = 0;
    for (auto& event : expected) {
        at = analytics.find("\"event\": \"" + event + "\"", at);
        EXPECT_NE(at, std::string::npos) << event;
    }
    EXPECT_EQ(session->exitCode(), 0);
    const RunSummary summary = session->Summary();
    // The red-light minigame, where the build has it, switches to its own panel as play opens.
    EXPECT_TRUE(summary.screen == "GamePlay" || summary.screen == "Green") << summary.screen;
    EXPECT_EQ(summary.buildIndex, 1);
    EXPECT_TRUE(Gamemanager::ins->startLevel);
    EXPECT_GT(session->store().GetInt("Save_PigBank"), 0);
}

TEST(ShellRun, WritesTheUIDumpAtTheEnd) {
    TempFolder dir;
    ShellRunOptions shell;
    shell.uiDump = (dir.path() / "ui.jsonl").string();
    auto session = RunSession(Settings(dir, 14, "13.0 tap PopUpDaily/backButton\n"), shell);
    ASSERT_TRUE(session);
    const std::string dump = ReadAll(dir.path() / "ui.jsonl");
    EXPECT_NE(dump.find("{\"path\": \"Canvas/HomeUI/textLevel\", \"visible\": true, \"text\": \"DAY 1\"}"),
              std::string::npos);
    EXPECT_EQ(session->Summary().screen, "HomeUI");
}

TEST(ShellRun, TheAutopilotGivesUpOnALevelItCannotPlayAndTheRunFails) {
    TempFolder dir;
    ShellRunOptions shell;
    shell.autoplay = AutopilotGoal::Win;
    // Candy carving's level, its strategy taken away.
    auto session = RunSession(Settings(dir, 60), shell, false, 2, [] { UnregisterAutopilot(Stages::candy); });
    ASSERT_TRUE(session);
    EXPECT_EQ(session->exitCode(), 1);
    EXPECT_EQ(session->failure(), "autopilot: no strategy for the minigame candy");
    EXPECT_LT(session->Summary().t, 20);
}

// Decides its level at once, the way a strategy that has won would leave it.
class InstantWin final : public LevelAutopilot {
public:
    void Tick(AutopilotContext&) override {
        // The resultDecided check keeps a later tick from declaring the win again on the same
        // level. Without a UIManager the tick does nothing.
        if (UIManager* ui = UIManager::ins.Get(); ui && !ui->resultDecided()) ui->winUI->Win(3);
    }
};

TEST(ShellRun, StopsOnceTheAskedNumberOfLevelsIsDecided) {
    for (int i = 0; i < 10; ++i)
        RegisterAutopilot(static_cast<Stages>(i),
                          [](AutopilotGoal) { return std::make_unique<InstantWin>(); });
    TempFolder dir;
    ShellRunOptions shell;
    shell.autoplay = AutopilotGoal::Win;
    shell.levels = 2;
    auto session = RunSession(Settings(dir, 600), shell, true);
    for (int i = 0; i < 10; ++i) UnregisterAutopilot(static_cast<Stages>(i));
    ASSERT_TRUE(session);
    const RunSummary summary = session->Summary();
    EXPECT_EQ(session->exitCode(), 0);
    // From build index 1, two wins lead to index 3 and pay 100 each, which gives the 200. Ending
    // under 60 s of the 600 shows that the level count stopped the run, not the time limit.
    EXPECT_EQ(summary.won, 2);
    EXPECT_EQ(summary.lost, 0);
    EXPECT_EQ(summary.buildIndex, 3);
    EXPECT_LT(summary.t, 60);
    EXPECT_EQ(session->store().GetInt("Save_Money"), 200);
}

TEST(ShellRun, AHeadlessRunWithNeitherScriptNorChoicePlaysToWin) {
    RunOptions o;
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, AutopilotGoal::Win);
    EXPECT_EQ(ShellOptionsFor(o, false).autoplay, std::nullopt);
    // The script stays set from here on, so Lose shows an explicit choice beating a script, and
    // Off shows that the autopilot can be switched off in a headless run.
    o.script = "play.txt";
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, std::nullopt);
    o.autoplay = AutoplayMode::Lose;
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, AutopilotGoal::Lose);
    o.autoplay = AutoplayMode::Off;
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, std::nullopt);
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

// Loses its level at once.
class InstantLose final : public LevelAutopilot {
public:
    void Tick(AutopilotContext&) override {
        if (UIManager* ui = UIManager::ins.Get(); ui && !ui->resultDecided()) ui->loseUI->Fail(2);
    }
};

// Stand-ins for every minigame, so the cycle's shell side plays without waiting on any of
// them; the real strategies come back afterwards.
void PlayEveryStageAtOnce(bool win) {
    // The factory outlives this call, so it holds win by value. It has to spell out its return
    // type because its two branches return different pointer types.
    for (int i = 0; i < LEVEL_COUNT; ++i)
        RegisterAutopilot(static_cast<Stages>(i), [win](AutopilotGoal) -> std::unique_ptr<LevelAutopilot> {
            if (win) return std::make_unique<InstantWin>();
            return std::make_unique<InstantLose>();
        });
}

// The build's own strategies again, for the tests that follow.
void RestoreStrategies() {
    for (const Minigame& game : TenfoldContent().minigames)
        if (game.autopilot) RegisterAutopilot(game.stage, game.autopilot);
}

// Which pop-ups opened, and on which build index.
class PopUpWatch final : public SessionPlugin {
public:
    struct Opened {
        std::string name;
        int buildIndex;
        bool operator==(const Opened&) const = default;
    };
    // Not owned: it must be set before the first pop-up opens, and the vector must outlive the
    // frames of the session.
    std::vector<Opened>* opened = nullptr;

    void BeforeFrame(GameSession& session) override {
        engine::World& world = session.world();
        const engine::Scene* scene = world.scenes.activeScene();
        // Records the change from hidden to visible, so a pop-up that stays open for many frames
        // gives one entry, and one that closes and reopens gives another. The build index is -1
        // when no scene is active.
        for (auto& [name, shown] : shown_) {
            const bool now = engine::ui::IsVisible(world, name);
            if (now && !shown) opened->push_back({name, scene ? scene->buildIndex() : -1});
            shown = now;
        }
    }

private:
    std::vector<std::pair<std::string, bool>> shown_{
        {"PopUpRate", false}, {"PopUpComplete", false}, {"PopUpWelcome", false}};
};

// Returns the full names in file order, repeats included. The key opens with ten characters of
// JSON before the name, counting its opening quote, so at + 10 is the name's first letter.
std::vector<std::string> EventNames(const std::string& analytics, std::string_view prefix) {
    std::vector<std::string> names;
    const std::string key = "\"event\": \"" + std::string(prefix);
    for (std::size_t at = analytics.find(key); at != std::string::npos; at = analytics.find(key, at + 1)) {
        const std::size_t begin = at + 10, end = analytics.find('"', begin);
        names.push_back(analytics.substr(begin, end - begin));
    }
    return names;
}

// std::stod reads the number at the start of the line and ignores the rest, so a matching log line
// must begin with its time; otherwise stod throws.
std::vector<double> LogTimes(const std::string& log, std::string_view line) {
    std::vector<double> times;
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);)
        if (l.find(line) != std::string::npos) times.push_back(std::stod(l));
    return times;
}

TEST(SeasonCycle, TheAutopilotWalksTenLevelsThroughTheSeasonPopUpsBackToTheFirst) {
    TempFolder dir;
    ShellRunOptions shell;
    shell.autoplay = AutopilotGoal::Win;
    shell.levels = 11;
    std::vector<PopUpWatch::Opened> opened;
    std::string error;
    auto session = GameSession::Open(Settings(dir, 3000), error);
    ASSERT_TRUE(session) << error;
    session->store().SetString("Save_TimeDaily", "2026-12-05 09:00");
    session->store().SetInt("Save_NumberDaily", 1);
    // Starting at 2 means that the 3 and 4 expected below show an increase on a saved value, not a
    // count from zero.
    for (int i = 0; i < LEVEL_COUNT; ++i) session->store().SetInt(StageCounterKey(static_cast<Stages>(i)), 2);
    PlayEveryStageAtOnce(true);
    auto watch = std::make_unique<PopUpWatch>();
    watch->opened = &opened;
    session->AddPlugin(std::move(watch));
    InstallShellPlugin(*session, shell);
    session->RunHeadless(false);
    session->End();
    RestoreStrategies();
    EXPECT_EQ(session->exitCode(), 0) << session->failure();
    const RunSummary summary = session->Summary();
    EXPECT_EQ(summary.won, 11);
    EXPECT_EQ(summary.buildIndex, 2);
    // Nine wins paid through NextLevel, none on the tenth, one more on the next season's first.
    EXPECT_EQ(session->store().GetInt("Save_Money"), 1000);
    // Save_Level wraps while Save_Level_Show keeps counting: the tenth win takes them to 1 and 11,
    // and the eleventh to 2 and 12.
    EXPECT_EQ(session->store().GetInt("Save_Level"), 2);
    EXPECT_EQ(session->store().GetInt("Save_Level_Show"), 12);
    // Each minigame's own counter moved once, red light's twice.
    for (int i = 0; i < LEVEL_COUNT; ++i) {
        const auto stage = static_cast<Stages>(i);
        EXPECT_EQ(session->store().GetInt(StageCounterKey(stage)), stage == Stages::green ? 4 : 3)
            << StageName(stage);
    }
    // The rating after the wins on build indices 5 and 9, the season's two pop-ups on the tenth.
    EXPECT_EQ(opened, (std::vector<PopUpWatch::Opened>{
                          {"PopUpRate", 5}, {"PopUpRate", 9}, {"PopUpComplete", 10}, {"PopUpWelcome", 10}}));

    const std::string analytics = ReadAll(dir.path() / "analytics.jsonl");
    EXPECT_EQ(
        EventNames(analytics, "WIN_LEVEL_"),
        (std::vector<std::string>{"WIN_LEVEL_001_GREEN_RED", "WIN_LEVEL_002_CANDY", "WIN_LEVEL_003_TUG",
                                  "WIN_LEVEL_004_GLASS", "WIN_LEVEL_005_SURVIVAL", "WIN_LEVEL_006_IMAGE",
                                  "WIN_LEVEL_007_HIDE", "WIN_LEVEL_008_BOMB", "WIN_LEVEL_009_MARBLE",
                                  "WIN_LEVEL_010_PAPER", "WIN_LEVEL_011_GREEN_RED"}));
    const std::string log = ReadAll(dir.path() / "log.txt");
    // Interstitials come between levels, never closer than the remote interval of 30 s.
    const auto shown = LogTimes(log, "ads: show interstitial");
    EXPECT_GE(shown.size(), 2u);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i] - shown[i - 1], 30.0) << i;
    EXPECT_NE(log.find("I sound: loop BG_Complete"), std::string::npos);
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

TEST(Practice, AWinOrALossThereGoesBackToTheChooserAndMovesNothingOfTheCycle) {
    for (const bool win : {true, false}) {
        SCOPED_TRACE(win ? "win" : "loss");
        TempFolder dir;
        ShellRunOptions shell;
        shell.autoplay = win ? AutopilotGoal::Win : AutopilotGoal::Lose;
        shell.levels = 1;
        SessionSettings settings = Settings(dir, 600);
        // Opening this scene by name puts the session into practice, outside the cycle, which is
        // why the log gives it build index -1.
        settings.openScene = "Marble Game";
        std::string error;
        auto session = GameSession::Open(std::move(settings), error);
        ASSERT_TRUE(session) << error;
        // These values are saved before the dump, which is the reference for the comparison after
        // the run.
        session->store().SetInt("Save_Level", 4);
        session->store().SetInt("Save_Level_Show", 14);
        session->store().SetInt("Save_Marble", 3);
        const auto before = session->store().Dump();
        PlayEveryStageAtOnce(win);
        InstallShellPlugin(*session, shell);
        session->RunHeadless(false);
        session->End();
        RestoreStrategies();
        EXPECT_EQ(session->exitCode(), 0) << session->failure();
        const RunSummary summary = session->Summary();
        EXPECT_EQ(summary.scene, "ChooseGameScene");
        EXPECT_EQ(win ? summary.won : summary.lost, 1);
        // Practice opens on play, not on the daily reward, and keeps every count of the cycle.
        for (const char* key : {"Save_Level", "Save_Level_Show", "Save_Marble", "Save_Money", "Save_PigBank",
                                "Save_TimeDaily", "Save_NumberDaily"}) {
            // A key missing before the run must still be missing after it, so even a newly stored
            // 0 would fail.
            const auto was =
                std::find_if(before.begin(), before.end(), [&](auto& e) { return e.key == key; });
            EXPECT_EQ(session->store().Get(key),
                      was == before.end() ? std::nullopt : std::optional(was->value))
                << key;
        }
        const std::string analytics = ReadAll(dir.path() / "analytics.jsonl");
        // Searching for LEVEL_ alone covers the start, play and win events at once, whatever the
        // level number.
        EXPECT_EQ(analytics.find("LEVEL_"), std::string::npos) << analytics;
        const std::string log = ReadAll(dir.path() / "log.txt");
        EXPECT_NE(log.find("scene active: Marble Game (build index -1)"), std::string::npos);
        EXPECT_NE(log.find(win ? "I practice: won; back to the game chooser"
                               : "I practice: lost; back to the game chooser"),
                  std::string::npos);
        EXPECT_EQ(log.find("ads: show interstitial"), std::string::npos);
    }
}

} // namespace
} // namespace tenfold

namespace tenfold {
namespace {

// Starting at 9, six wins play levels 9 and 10, then 1 to 4 of the next season, so Save_Level ends
// at 5 while the shown number runs on to 15. The event names carry the shown number, which makes
// red light 011 here. The daily reward is not marked as claimed, so the autopilot has to get past
// it as well.
TEST(SeasonCycle, TheRealMinigamesPlayAcrossTheSeasonsEnd) {
    TempFolder dir;
    ShellRunOptions shell;
    shell.autoplay = AutopilotGoal::Win;
    shell.levels = 6;
    SessionSettings settings = Settings(dir, 3000);
    std::string error;
    auto session = GameSession::Open(std::move(settings), error);
    ASSERT_TRUE(session) << error;
    session->store().SetInt("Save_Level", 9);
    session->store().SetInt("Save_Level_Show", 9);
    InstallShellPlugin(*session, shell);
    session->RunHeadless(false);
    session->End();
    EXPECT_EQ(session->exitCode(), 0) << session->failure();
    EXPECT_EQ(session->Summary().won, 6);
    EXPECT_EQ(session->Summary().buildIndex, 5);
    EXPECT_EQ(session->store().GetInt("Save_Level"), 5);
    EXPECT_EQ(session->store().GetInt("Save_Level_Show"), 15);
    EXPECT_EQ(
        EventNames(ReadAll(dir.path() / "analytics.jsonl"), "WIN_LEVEL_"),
        (std::vector<std::string>{"WIN_LEVEL_009_MARBLE", "WIN_LEVEL_010_PAPER", "WIN_LEVEL_011_GREEN_RED",
                                  "WIN_LEVEL_012_CANDY", "WIN_LEVEL_013_TUG", "WIN_LEVEL_014_GLASS"}));
}

// Every practice scene of the build, as each minigame's record lands in the table.
TEST(Practice, EachPracticeSceneOfTheBuildPlaysToAWinAndALossByTheAutopilot) {
    int scenes = 0;
    for (const Minigame& game : TenfoldContent().minigames) {
        const char* name = PracticeSceneName(game.stage);
        // A null name means the stage has no practice scene. The scenes count keeps the test from
        // passing when all stages are skipped.
        if (!name) continue;
        ++scenes;
        for (const bool win : {true, false}) {
            SCOPED_TRACE(std::string(name) + (win ? " win" : " loss"));
            // A new folder for each run keeps one game's save out of the next. It is declared
            // before the session so that it outlives it.
            TempFolder dir;
            ShellRunOptions shell;
            shell.autoplay = win ? AutopilotGoal::Win : AutopilotGoal::Lose;
            shell.levels = 1;
            SessionSettings settings = Settings(dir, 900);
            settings.openScene = name;
            std::string error;
            auto session = GameSession::Open(std::move(settings), error);
            ASSERT_TRUE(session) << error;
            InstallShellPlugin(*session, shell);
            session->RunHeadless(false);
            session->End();
            EXPECT_EQ(session->exitCode(), 0) << session->failure();
            EXPECT_EQ(session->Summary().scene, "ChooseGameScene");
            EXPECT_EQ(win ? session->Summary().won : session->Summary().lost, 1);
        }
    }
    EXPECT_GE(scenes, 1); // marbles at least
}

} // namespace
} // namespace tenfold
