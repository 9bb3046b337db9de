/*
 * Fills in the marbles entry: its stage, the level builder, whose returned scene is dropped, the
 * panel dressing and a new autopilot for each call.
 */
#include "minigames/marbles/marbles_minigame.h"

#include <memory>

#include "minigames/marbles/marble_autopilot.h"
#include "minigames/marbles/marble_scene.h"

namespace tenfold {

Minigame MarblesMinigame() {
    return {
        .stage = Stages::marble,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildMarblesLevel(scene, manager); },
        .dressShell = DressMarblesPanel,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<MarbleAutopilot>(goal); },
    };
}

} // namespace tenfold
