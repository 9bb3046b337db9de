/*
 * Fills the record through which the shell builds the scene, dresses its panel and gets an
 * autopilot for a goal, a new one on each call.
 */
#include "minigames/hide_and_seek/hide_and_seek_minigame.h"

#include <memory>

#include "minigames/hide_and_seek/hide_autopilot.h"
#include "minigames/hide_and_seek/hide_scene.h"

namespace tenfold {

Minigame HideAndSeekMinigame() {
    return {
        .stage = Stages::hideandseek,
        .build = [](engine::Scene& scene, Gamemanager& manager) { BuildHideAndSeek(scene, manager); },
        .dressShell = DressHideAndSeekPanel,
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<HideAutopilot>(goal); },
    };
}

} // namespace tenfold
