#pragma once
// What the parts of the glass-bridge scene builder share while they build.
#include "engine/scene/scene.h"
#include "engine/scene/world.h"
#include "minigames/glass_bridge/glass_looks.h"
#include "minigames/glass_bridge/glass_names.h"
#include "minigames/glass_bridge/glass_scene.h"

namespace tenfold::glass {

// The bridge frame is turned to face the start and scaled so that its rows, one
// `glassOffset` (-3.5) of local z apart, lie one jump apart in the world.
inline constexpr float FRAME_SCALE = JUMP_Z / 3.5f;
inline constexpr float FRAME_Z = START_Z + JUMP_Z; // row 0
// The end platform's local z before the level moves it on: one row past the last of six
// once the builder has taken off the row it adds for the base count.
inline constexpr float END_LOCAL_Z = -24.5f;

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    Palette paint;
    GlassScene built;
    engine::GameObject* rayParent = nullptr;
};

// Frame-local length for a world length.
constexpr float Local(float worldLength) {
    return worldLength / FRAME_SCALE;
}

void BuildField(BuildContext& c);
void BuildBridge(BuildContext& c);
void BuildJumper(BuildContext& c);
void BuildCameras(BuildContext& c);

} // namespace tenfold::glass
