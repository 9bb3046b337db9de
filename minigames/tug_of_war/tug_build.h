#pragma once
// What the parts of the tug-of-war scene builder share while they build.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/primitive.h"
#include "minigames/tug_of_war/tug_scene.h"

namespace tenfold::tug {

// The rope runs along z: the player's team ahead (+z), the opponents behind; the gap is
// centred on 0.
inline constexpr float GAP_HALF = 2.5f;
inline constexpr float FRONT_Z = 3.6f;      // each team's front member, from the centre
inline constexpr float SPACING = 1.5f;      // between members
inline constexpr float VOLUME_HALF = 0.75f; // the trigger volume's half length over the gap
inline constexpr float CLIFF_LENGTH = 22.0f;

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    engine::visual::MaterialPalette paint;
    TugScene built;

    // A primitive with a shared material under `parent`.
    engine::GameObject* Shape(engine::GameObject* parent, const char* name,
                              engine::visual::PrimitiveType type, engine::Vector3 at, engine::Vector3 size,
                              const std::shared_ptr<engine::visual::Material>& material,
                              engine::Vector3 euler = {});
};

void BuildField(BuildContext& c);
void BuildTeams(BuildContext& c, Gamemanager& manager);
void BuildCameras(BuildContext& c);

} // namespace tenfold::tug
