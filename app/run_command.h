#pragma once
// Running the game, headless or in a window: the options of `tenfold [options]` and the run.
// main() calls RunGame when no subcommand was given.
namespace CLI {
class App;
}

namespace tenfold {

// Filled in by the runner, one field per option.
struct RunOptions {};

void AddRunOptions(CLI::App& app, RunOptions& options);
int RunGame(const RunOptions& options);

} // namespace tenfold
