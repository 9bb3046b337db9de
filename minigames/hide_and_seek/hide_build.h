#pragma once
// What the parts of the hide and seek scene builder share while they build.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "engine/visual/primitive.h"
#include "minigames/hide_and_seek/hide_scene.h"

namespace tenfold::hide {

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    std::shared_ptr<engine::visual::MaterialPalette> paint; // the templates keep it
    HideAndSeekScene built;
    std::vector<engine::GameObject*> hiderPoints;
    std::vector<engine::GameObject*> seekerPoints;

    std::shared_ptr<engine::visual::Material> Paint(const std::string& name, engine::Color color) {
        return (*paint)(name, color);
    }
};

void BuildMap(BuildContext& c);
void BuildActors(BuildContext& c);
void BuildMatch(BuildContext& c);
void BuildCamera(BuildContext& c);

} // namespace tenfold::hide
