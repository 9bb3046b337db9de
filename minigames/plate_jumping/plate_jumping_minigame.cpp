/*
 * Binds the plate jumping stage to its scene builder, panel and autopilot; the pointers the two
 * builders return are dropped, so users must find those objects in the scene.
 */
#include "minigames/plate_jumping/plate_jumping_minigame.h"

#include <memory>

#include "minigames/plate_jumping/jumping_autopilot.h"
#include "minigames/plate_jumping/jumping_scene.h"

namespace tenfold {

Minigame PlateJumpingMinigame() {
    return {
        .stage = Stages::jumping,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildPlateJumping(scene, manager); },
        .dressShell = [](const ShellScene& shell) { BuildJumpingPanel(shell); },
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<JumpingAutopilot>(goal); },
    };
}

} // namespace tenfold
