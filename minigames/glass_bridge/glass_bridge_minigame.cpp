/*
 * Ties the glass bridge's stage, scene builder, arrow binding and autopilot into one record; each
 * autopilot request makes a new player that remembers no earlier rows.
 */
#include "minigames/glass_bridge/glass_bridge_minigame.h"

#include <memory>

#include "minigames/glass_bridge/glass_autopilot.h"
#include "minigames/glass_bridge/glass_scene.h"

namespace tenfold {

Minigame GlassBridgeMinigame() {
    return {
        .stage = Stages::glass,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildGlassBridge(scene, manager); },
        .dressShell = BindGlassArrows,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<GlassAutopilot>(goal); },
    };
}

} // namespace tenfold
