#pragma once
// Running the game, headless or in a window: the options of `tenfold [options]` and the run.
// main() calls RunGame when no subcommand was given.
#include <cstdint>
#include <optional>
#include <string>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace tenfold {

enum class AutoplayMode { Unset, Win, Lose, Off };

// One field per option. Options whose machinery comes with the window, the UI or the
// autopilot are parsed and checked here and wait in their fields.
struct RunOptions {
    bool headless = false;
    std::string data;
    std::optional<std::uint64_t> seed;
    std::string services;
    std::optional<double> seconds;
    std::optional<int> levels;
    AutoplayMode autoplay = AutoplayMode::Unset; // a headless run with no script plays to win
    std::string script;
    bool realtime = false;
    std::string screenshot;
    std::optional<double> at;
    int width = 720, height = 1280;
    std::string uiDump;
    std::string scene;  // the scene the loader opens, by name, in place of the reached level
    std::string record; // write the run into this replay file
    std::string replay; // play this replay file again in place of the options above
};

void AddRunOptions(CLI::App& app, RunOptions& options);
// For every --data: an empty name is a bad option, never the default folder.
void RequireNamedFolder(CLI::Option& option);
// The exit status: 0 done, 1 failed at run time, 2 a bad option, services file or script.
int RunGame(const RunOptions& options);

} // namespace tenfold
