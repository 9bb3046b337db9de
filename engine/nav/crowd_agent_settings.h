#pragma once
// What an agent tells the crowd about itself; kept so that only changes are passed on.
#include "engine/nav/obstacle_avoidance.h"

namespace engine::nav {

struct CrowdAgentSettings {
    float radius = 0.5f;
    float height = 2.0f;
    float speed = 3.5f;
    float acceleration = 8.0f;
    ObstacleAvoidanceType avoidance = ObstacleAvoidanceType::HighQuality;
    // Parked agents hold still: no speed, no avoidance, zero velocity.
    bool parked = true;
    bool operator==(const CrowdAgentSettings&) const = default;
};

} // namespace engine::nav
