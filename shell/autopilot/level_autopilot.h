#pragma once
// How a minigame plays its own level when the autopilot runs. Each minigame registers a
// strategy for its Stages value; the shell's autopilot plays the screens around it (the tap
// on play, the result choice, the pop-ups) and hands the level over once play is under way.
//
//   RegisterAutopilot(Stages::glass, [](AutopilotGoal goal) {
//       return std::make_unique<GlassAutopilot>(goal);
//   });
//
// A strategy acts only through `hands` (what a player can do) and may read the world the
// way a test does.
#include <functional>
#include <memory>

#include "engine/scene/world.h"
#include "shell/autopilot/player_hands.h"
#include "shell/enums.h"

namespace tenfold {

enum class AutopilotGoal { Win, Lose };

struct AutopilotContext {
    engine::World& world;
    PlayerHands& hands;
    AutopilotGoal goal;
    double secondsInLevel; // unscaled, since the tap on play
};

class LevelAutopilot {
public:
    virtual ~LevelAutopilot() = default;
    // Once a frame from the tap on play until the level's result is decided.
    virtual void Tick(AutopilotContext& context) = 0;
};

using AutopilotFactory = std::function<std::unique_ptr<LevelAutopilot>(AutopilotGoal goal)>;

// A later registration for the same minigame replaces the earlier one.
void RegisterAutopilot(Stages stage, AutopilotFactory factory);
void UnregisterAutopilot(Stages stage);
// The strategy for `stage`, or none when its minigame has not registered one.
std::unique_ptr<LevelAutopilot> MakeAutopilot(Stages stage, AutopilotGoal goal);

} // namespace tenfold
