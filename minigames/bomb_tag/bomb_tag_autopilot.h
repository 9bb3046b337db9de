#pragma once
// How the autopilot plays bomb tag, through the joystick only, seeing what a player sees:
// where the fighters are, how they move, and who shows a bomb over the head. To win it
// runs where the bomb holders will be farthest from it, away from walls and crowds, and
// runs a bomb it was given into the fighter without one it can reach soonest. To lose it
// walks into a holder, then keeps its bomb away from everybody.
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class BombGameCharacter;

class BombTagAutopilot final : public LevelAutopilot {
public:
    explicit BombTagAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

    struct Seen {
        engine::Vector2 at;       // on the ground plane (x, z)
        engine::Vector2 velocity; // metres per second, from the last frames
        bool bomb;                // shows a bomb
    };
    // The stick for a player at `me` (showing a bomb or not) among `others`, in an arena of
    // walls `half` metres from the centre.
    static engine::Vector2 Steer(AutopilotGoal goal, engine::Vector2 me, bool holding,
                                 const std::vector<Seen>& others, float half);

private:
    void Hold(PlayerHands& hands, engine::Vector2 stick);
    AutopilotGoal goal_;
    engine::Vector2 held_;
    bool holding_ = false;
    engine::Weak<BombGameCharacter> player_;
    std::map<const void*, engine::Vector2> lastSeen_;
};

} // namespace tenfold
