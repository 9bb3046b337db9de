/*
 * Fills the table entry for the paper stage with the functions that build its scene and its panel
 * and make an autopilot for a given goal.
 */
#include "minigames/paper_flipping/paper_minigame.h"

#include <memory>

#include "minigames/paper_flipping/paper_autopilot.h"
#include "minigames/paper_flipping/paper_scene.h"

namespace tenfold {

Minigame PaperMinigame() {
    return {
        .stage = Stages::paper,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildPaperFlipping(scene, manager); },
        .dressShell = BuildPaperPanel,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<PaperAutopilot>(goal); },
    };
}

} // namespace tenfold
