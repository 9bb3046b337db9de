#pragma once
// What the parts of the survival scene builder share while they build.
#include <memory>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "framework/object_template.h"
#include "minigames/survival/survival_scene.h"

namespace tenfold::survival {

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    SurvivalSettings settings;
    // Shared with the templates, which build bots and weapons long after the scene.
    std::shared_ptr<engine::visual::MaterialPalette> paint =
        std::make_shared<engine::visual::MaterialPalette>();
    SurvivalScene built;
    std::vector<engine::Vector3> spawnPoints;
    ObjectTemplateRef knife, axe, pickup;
};

void BuildArena(BuildContext& c);
void BuildWeapons(BuildContext& c);
void BuildFighters(BuildContext& c);
void BuildMatch(BuildContext& c);
void BuildCamera(BuildContext& c);

} // namespace tenfold::survival
