/*
 * Bundles the scene builder, the panel builder and an autopilot factory into the single entry for
 * Stages::candy, with a new CandyAutopilot made for each requested goal.
 */
#include "minigames/candy_carving/candy_carving_minigame.h"

#include <memory>

#include "minigames/candy_carving/candy_autopilot.h"
#include "minigames/candy_carving/candy_scene.h"

namespace tenfold {

Minigame CandyCarvingMinigame() {
    return {
        .stage = Stages::candy,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildCandyCarving(scene, manager); },
        .dressShell = BuildCandyPanel,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<CandyAutopilot>(goal); },
    };
}

} // namespace tenfold
