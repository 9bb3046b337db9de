#pragma once
// What the parts of the bomb tag scene builder share while they build.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "minigames/bomb_tag/bomb_tag_looks.h"
#include "minigames/bomb_tag/bomb_tag_scene.h"

namespace tenfold::bombtag {

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    BombTagSettings settings;
    std::shared_ptr<Palette> paint = std::make_shared<Palette>(); // the bot template keeps it
    std::shared_ptr<engine::visual::Material> Paint(const std::string& name, engine::Color color) {
        return (*paint)(name, color);
    }
    BombTagScene built;
    std::vector<engine::GameObject*> spawnPoints;
};

void BuildArena(BuildContext& c);
void BuildFighters(BuildContext& c);
void BuildMatch(BuildContext& c);
void BuildCamera(BuildContext& c);

// The parts every fighter has, under `root`: the body and contact volume, the animator and
// its relay, the particles, the feet, the punch box, the bomb holder and the bomb, and the
// model with its arms in `shirt`. Returns the model.
engine::GameObject* BuildFighterParts(Palette& paint, engine::GameObject& root,
                                      const std::shared_ptr<engine::visual::Material>& shirt);

} // namespace tenfold::bombtag
