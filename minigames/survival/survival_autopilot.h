#pragma once
// How the autopilot plays survival, through the joystick only, seeing what a player sees:
// where the fighters stand and which weapon each shows, the weapons flying and lying on the
// ground, and its own weapon's icon. To win it sidesteps weapons flying at it, keeps out of
// the crowd while the bots thin each other out, and takes on lone bots from outside their
// reach: an axe from just beyond 3.75 facing them, a knife or spear standing still within
// 3.5. To lose it runs into the crowd and stays there.
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "minigames/survival/survival_names.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class SurvivalGameCharacter;

class SurvivalAutopilot final : public LevelAutopilot {
public:
    explicit SurvivalAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

    struct Seen {
        engine::Vector2 at;       // on the ground plane (x, z)
        engine::Vector2 velocity; // metres per second, from the last frames
    };
    struct View {
        engine::Vector2 me;
        engine::Vector2 facing; // unit, on the ground plane
        AblityType held = AblityType::Axe;
        float coolingDown = 0;       // seconds left, by the ring under the player
        mutable bool firing = false; // set by Steer: it turns to a bot the axe will hit
        std::vector<Seen> bots;
        std::vector<Seen> flying;                                  // weapons in the air
        std::vector<std::pair<engine::Vector2, AblityType>> lying; // pickups
    };
    // The stick for what the player sees; zero stands still.
    static engine::Vector2 Steer(AutopilotGoal goal, const View& view);

private:
    void Hold(PlayerHands& hands, engine::Vector2 stick);
    AutopilotGoal goal_;
    engine::Vector2 held_;
    bool holding_ = false;
    engine::Weak<SurvivalGameCharacter> player_;
    std::map<const void*, engine::Vector2> lastSeen_;
    double throwAt_ = -10; // game time its last weapon left its hand
};

} // namespace tenfold
