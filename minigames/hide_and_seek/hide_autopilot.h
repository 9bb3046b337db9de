#pragma once
// How the autopilot plays hide and seek, through the joystick only, seeing what a player
// sees: the walls of the map, where the seekers stand and which way they face, the cones
// they draw on the floor, and its own hider. To win it keeps where no cone reaches and no
// seeker has a clear view, far from them and behind walls, until the countdown ends. To
// lose it walks into the nearest seeker's cone.
#include <map>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class HideAndSeekCharacter;

class HideAutopilot final : public LevelAutopilot {
public:
    explicit HideAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

    struct Seeker {
        engine::Vector2 at;       // on the ground plane (x, z)
        engine::Vector2 facing;   // unit
        engine::Vector2 velocity; // metres per second, from the last frames
        float reach;              // metres, the drawn cone's longest ray
        float halfAngle;          // radians, half the drawn cone's spread
    };
    // How bad standing at `p` is with these seekers about; higher is worse.
    static float Danger(engine::Vector2 p, const std::vector<Seeker>& seekers);
    // The stick for a player at `me` running at `speed`.
    static engine::Vector2 Steer(engine::Vector2 me, float speed, const std::vector<Seeker>& seekers);
    // Whether a wall stands between two points.
    static bool WallBetween(engine::Vector2 a, engine::Vector2 b);
    // The open point to walk to next, if any can be reached.
    static std::optional<engine::Vector2> PickHidingPlace(engine::World& world, engine::Vector2 me,
                                                          float speed, const std::vector<Seeker>& seekers);

private:
    void Hold(PlayerHands& hands, engine::Vector2 stick);
    AutopilotGoal goal_;
    engine::Vector2 held_;
    bool holding_ = false;
    engine::Weak<HideAndSeekCharacter> player_;
    std::optional<engine::Vector2> goal_point_;
    float replanIn_ = 0; // seconds
    std::map<const void*, engine::Vector2> lastSeen_;
};

} // namespace tenfold
