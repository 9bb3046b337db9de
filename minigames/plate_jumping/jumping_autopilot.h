#pragma once
// How the autopilot plays plate jumping, by what the screen shows. It watches every flash
// and remembers which picture each plate showed this round (a new round label forgets);
// when the floating screens show the target it runs with the joystick to a plate that
// showed it, the least crowded one, and stands at its centre, coming back there after a
// shove. A round whose target it never saw on a plate leaves it the plates it never saw
// with another picture: it waits among them until the bots have run to their plates and
// joins the one where most of them stopped. Between rounds it waits on the plate nearest
// the grid's centre. Once the crowd is down to two bots or fewer it switches on the show
// booster at a round's start, where the in-game bar still offers it. To lose it stands on a
// plate that showed another picture.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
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
    struct Bot {
        engine::Weak<engine::GameObject> body;
        engine::Vector3 at;
        bool still = false; // it did not move since the last frame
    };
    void WatchBots(engine::World& world);
    int StillNear(engine::Vector3 centre) const;
    int Near(engine::Vector3 centre) const;
    std::optional<engine::Vector3> Choose(const std::map<int, SeenPlate>& plates, const std::string& target,
                                          engine::Vector3 at, double askedFor) const;
    AutopilotGoal goal_;
    std::string round_;
    std::map<int, std::string> seen_; // plate by its place in the grid → the picture it showed
    std::optional<engine::Vector3> aim_;
    std::vector<Bot> bots_;
    bool showTried_ = false;
    double askedAt_ = -1; // seconds in the level when this round's screens lit
};

} // namespace tenfold
