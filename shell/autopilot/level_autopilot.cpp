#include "shell/autopilot/level_autopilot.h"

#include <map>

namespace tenfold {

// The one registry of the process: strategies are stateless recipes, the same for every run.
static std::map<Stages, AutopilotFactory>& Registry() {
    static std::map<Stages, AutopilotFactory> registry;
    return registry;
}

void RegisterAutopilot(Stages stage, AutopilotFactory factory) {
    Registry()[stage] = std::move(factory);
}

void UnregisterAutopilot(Stages stage) {
    Registry().erase(stage);
}

std::unique_ptr<LevelAutopilot> MakeAutopilot(Stages stage, AutopilotGoal goal) {
    auto it = Registry().find(stage);
    if (it == Registry().end() || !it->second) return nullptr;
    return it->second(goal);
}

} // namespace tenfold
