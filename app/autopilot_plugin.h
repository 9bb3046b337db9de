#pragma once
// The shell's part of a run: script input over the UI and input layers, the autopilot,
// --levels, --ui-dump, and the summary's screen and result counts.
#include <optional>
#include <string>

#include "app/game_session.h"
#include "app/run_command.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

struct ShellRunOptions {
    std::optional<AutopilotGoal> autoplay; // none: no autopilot
    std::optional<int> levels;             // stop once this many levels are decided
    std::string uiDump;                    // written at the end of the run when set
    bool rewardedChoice = false;           // test runs: see ShellAutopilot::rewardedChoice
};

// A headless run with neither a script nor an --autoplay choice plays to win.
ShellRunOptions ShellOptionsFor(const RunOptions& options, bool headless);
void InstallShellPlugin(GameSession& session, const ShellRunOptions& options);

} // namespace tenfold
