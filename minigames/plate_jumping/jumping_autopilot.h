#pragma once
// How the autopilot plays plate jumping, by what the screen shows. It watches every flash
// and remembers which picture each plate showed this round (a new round label forgets);
// when the floating screens show the target it runs with the joystick to a plate that
// showed it, the least crowded one, and stands at its centre, coming back there after a
// shove. A round whose target it never saw on a plate leaves it the plates it never saw
// with another picture, and it follows the bots to the one most of them run to. Between
// rounds it waits on the plate nearest the grid's centre. To lose it stands on a plate that
// showed another picture.
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class JumpingAutopilot final : public LevelAutopilot {
public:
    explicit JumpingAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

private:
    struct SeenPlate {
        engine::Vector3 centre;
        bool standing = true;
        std::string shown; // what its top shows now, if anything
    };
    std::optional<engine::Vector3> Choose(const std::map<int, SeenPlate>& plates, const std::string& target,
                                          engine::World& world, engine::Vector3 at) const;
    AutopilotGoal goal_;
    std::string round_;
    std::map<int, std::string> seen_; // plate by its place in the grid → the picture it showed
    std::optional<engine::Vector3> aim_;
};

} // namespace tenfold
