#pragma once
// How the autopilot plays bomb tag, through the joystick only, seeing what a player sees:
// where the fighters are and who shows a bomb over the head. To win it keeps away from the
// bomb holders and the walls, and runs a bomb it was given into the nearest fighter without
// one. To lose it walks into a holder, then keeps its bomb away from everybody.
#include <vector>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class BombGameCharacter;
class BombController;

class BombTagAutopilot final : public LevelAutopilot {
public:
    explicit BombTagAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

    struct Seen {
        engine::Vector2 at; // on the ground plane (x, z)
        bool bomb;          // shows a bomb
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
};

} // namespace tenfold
