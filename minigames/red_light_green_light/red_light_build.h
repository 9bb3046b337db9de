#pragma once
// What the parts of the red-light scene builder share while they build.
#include "engine/scene/scene.h"
#include "minigames/red_light_green_light/red_light_looks.h"
#include "minigames/red_light_green_light/red_light_scene.h"

namespace tenfold::redlight {

// Course lengths at level counter 1; later levels move the start area back.
inline constexpr float START_Z = 0.0f;
inline constexpr float FINISH_Z = 30.0f;
inline constexpr float GOAL_Z = 34.0f;
inline constexpr float DOLL_Z = 42.0f;
inline constexpr float FIELD_HALF_WIDTH = 20.0f;
inline constexpr float FIELD_BACK_Z = -48.0f; // far enough behind the start of the longest course
inline constexpr float FIELD_FRONT_Z = 56.0f;

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    Palette paint;
    RedLightScene built;
    engine::GameObject* startBots = nullptr; // the bots' row, under the map
};

void BuildField(BuildContext& c);
void BuildDoll(BuildContext& c);
void BuildRunners(BuildContext& c);
void BuildStage(BuildContext& c);
void BuildCamera(BuildContext& c);

} // namespace tenfold::redlight
