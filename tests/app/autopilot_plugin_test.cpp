#include <gtest/gtest.h>

#include <functional>

#include <fstream>
#include <sstream>

#include "app/autopilot_plugin.h"
#include "app/game_session.h"
#include "shell/autopilot/level_autopilot.h"
#include "shell/gamemanager.h"
#include "shell/ui_manager.h"
#include "shell/win_ui.h"
#include "tests/app/run_files.h"
#include "tests/engine/store/temp_folder.h"

namespace tenfold {
namespace {

using tenfold::testing::ReadAll;

using engine::testing::TempFolder;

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
    if (claimedToday) {
        session->store().SetString("Save_TimeDaily", "2026-12-05 09:00");
        session->store().SetInt("Save_NumberDaily", 1);
    }
    if (firstLevel != 1) session->store().SetInt("Save_Level", firstLevel);
    if (beforeRun) beforeRun();
    InstallShellPlugin(*session, shell);
    session->RunHeadless(false);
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
    o.script = "play.txt";
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, std::nullopt);
    o.autoplay = AutoplayMode::Lose;
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, AutopilotGoal::Lose);
    o.autoplay = AutoplayMode::Off;
    EXPECT_EQ(ShellOptionsFor(o, true).autoplay, std::nullopt);
}

} // namespace
} // namespace tenfold
