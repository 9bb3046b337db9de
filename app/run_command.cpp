#include "app/run_command.h"

#include <cstdio>

namespace tenfold {

void AddRunOptions(CLI::App&, RunOptions&) {}

int RunGame(const RunOptions&) {
    std::fputs("tenfold: running the game is not built yet\n", stderr);
    return 1;
}

} // namespace tenfold
