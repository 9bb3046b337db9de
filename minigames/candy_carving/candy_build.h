#pragma once
// What the parts of the candy scene builder share while they build.
#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "minigames/candy_carving/candy_scene.h"

namespace tenfold::candy {

// The table's top, where the box comes to rest; the sheet lies in the box, facing up.
inline constexpr engine::Vector3 BOX_REST{0, 1.0f, 0};
inline constexpr engine::Vector3 BOX_START{7, 1.0f, 0};
inline constexpr float SHEET_HEIGHT = 0.35f; // above the box's floor
inline constexpr engine::Vector3 GUARD_AT{0, 0, 3.2f};
inline constexpr engine::Vector3 PLAYER_AT{0, 0, -2.3f};

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    engine::visual::MaterialPalette paint;
    candySoilder* guard = nullptr;
};

void BuildRoom(BuildContext& c);
void BuildBox(BuildContext& c);
void BuildActors(BuildContext& c, Gamemanager& manager);
void BuildCameras(BuildContext& c);

} // namespace tenfold::candy
