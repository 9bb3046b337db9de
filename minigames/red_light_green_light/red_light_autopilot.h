#pragma once
// How the autopilot plays red light, green light, through the joystick only. To win it runs
// while the doll looks away and while it turns, stopping just before it faces the field,
// and steers round the obstacles, which would carry it on into red light. To lose it jogs
// on into red light.
#include <vector>

#include "engine/core/math.h"
#include "minigames/red_light_green_light/course_planner.h"
#include "shell/autopilot/level_autopilot.h"

namespace tenfold {

class Detector;
class Obstacle;

class RedLightAutopilot final : public LevelAutopilot {
public:
    // Game seconds before the doll faces the field by which the runner stands still.
    static constexpr double STOP_MARGIN = 0.15;

    explicit RedLightAutopilot(AutopilotGoal goal) : goal_(goal) {}
    void Tick(AutopilotContext& context) override;

private:
    void Hold(PlayerHands& hands, engine::Vector2 stick);
    std::vector<CourseHazard> Hazards(engine::World& world);
    AutopilotGoal goal_;
    engine::Vector2 held_;
    bool holding_ = false;
    std::vector<engine::Weak<Obstacle>> obstacles_;
    double collectedAt_ = -1;
    // Looked up once per scene.
    engine::Weak<Detector> doll_;
    engine::Weak<engine::GameObject> finish_;
};

} // namespace tenfold
