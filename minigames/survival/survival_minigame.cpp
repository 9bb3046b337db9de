/*
 * Packs the survival stage with callbacks that build its level, dress its panel and make its
 * autopilot.
 */
#include "minigames/survival/survival_minigame.h"

#include <memory>

#include "minigames/survival/survival_autopilot.h"

namespace tenfold {

// The settings are captured by value, so the build callback stays valid after this call returns.
Minigame SurvivalMinigame(SurvivalSettings settings) {
    return {
        .stage = Stages::survival,
        .build = [settings](engine::Scene& scene,
                            Gamemanager& manager) { BuildSurvival(scene, manager, settings); },
        .dressShell = [](const ShellScene& shell) { DressSurvivalPanel(shell); },
        .autopilot = [](AutopilotGoal goal) { return std::make_unique<SurvivalAutopilot>(goal); },
    };
}

} // namespace tenfold
