#pragma once
// One record per minigame: what the game needs of it to build its level scene and to play
// it by autopilot. The game's table (app/game_content.h) lists the records; the shell builds
// every level scene from them and never learns a minigame by name.
#include <functional>
#include <vector>

#include "engine/scene/scene.h"
#include "shell/autopilot/level_autopilot.h"
#include "shell/enums.h"
#include "shell/shell_scene.h"

namespace tenfold {

class Gamemanager;

struct Minigame {
    Stages stage = Stages::green;
    // Builds the minigame into its level scene before the shell is added, and fills in the
    // level manager's references.
    std::function<void(engine::Scene&, Gamemanager&)> build;
    // Adds to the shell's screens once they exist (its in-game panel); may be empty.
    std::function<void(const ShellScene&)> dressShell;
    // Plays its levels when the autopilot runs; may be empty.
    AutopilotFactory autopilot;
};

// What every level scene holds besides its minigame (the rewards, the boosters), added
// after the shell in the order listed.
using LevelPart = std::function<void(ShellScene&)>;

// A run-wide service the start scene builds (the sound player); it keeps its object across
// scene loads itself.
using StartPart = std::function<void(engine::Scene&)>;

struct GameContent {
    std::vector<Minigame> minigames;
    std::vector<LevelPart> levelParts;
    std::vector<StartPart> startParts;

    // The record for `stage`, or none while that minigame is not in the build.
    const Minigame* Find(Stages stage) const;
};

} // namespace tenfold
