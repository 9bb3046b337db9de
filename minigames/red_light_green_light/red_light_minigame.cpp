/*
 * Fills in the game table's entry for the green stage: a scene builder whose returned pointers are
 * dropped, a hook that dresses the panel, and an autopilot factory.
 */
#include "minigames/red_light_green_light/red_light_minigame.h"

#include <memory>

#include "minigames/red_light_green_light/red_light_autopilot.h"
#include "minigames/red_light_green_light/red_light_scene.h"

namespace tenfold {

Minigame RedLightMinigame() {
    return {
        .stage = Stages::green,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildRedLightGreenLight(scene, manager); },
        .dressShell = DressRedLightPanel,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<RedLightAutopilot>(goal); },
    };
}

} // namespace tenfold
