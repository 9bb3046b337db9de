/*
 * Ties the tug-of-war stage to its scene builder, panel builder and autopilot; what the two
 * builders return is dropped, and each autopilot request makes a new TugAutopilot.
 */
#include "minigames/tug_of_war/tug_of_war_minigame.h"

#include <memory>

#include "minigames/tug_of_war/tug_autopilot.h"
#include "minigames/tug_of_war/tug_scene.h"

namespace tenfold {

Minigame TugOfWarMinigame() {
    return {
        .stage = Stages::pull,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildTugOfWar(scene, manager); },
        .dressShell = [](const ShellScene& shell) { BuildTugPanel(shell); },
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<TugAutopilot>(goal); },
    };
}

} // namespace tenfold
