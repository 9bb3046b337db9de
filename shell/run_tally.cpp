/*
 * A result only raises a flag; the next scene load clears it and counts one decided level.
 */
#include "shell/run_tally.h"

namespace tenfold {

RunTally::RunTally(engine::World& world) {
    world.scenes.AddLoadedListener([this](engine::Scene&) {
        if (!pending_) return;
        pending_ = false;
        ++decided_;
    });
}

void RunTally::LevelWon() {
    ++won_;
    pending_ = true;
}

void RunTally::LevelLost() {
    ++lost_;
    pending_ = true;
}

} // namespace tenfold
