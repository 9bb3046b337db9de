#include "engine/physics/box_collider.h"
#include "engine/visual/light.h"
#include "minigames/glass_bridge/glass_build.h"

namespace tenfold::glass {

using engine::Color;
using engine::visual::PrimitiveType;

static constexpr float FLOOR_Y = 0.0f; // the bottom of the drop, a long way under the bridge

void BuildField(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55, -25, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;

    engine::GameObject* field = world.CreateObject("Field");
    // The floor of the drop catches the shards and the fallen.
    engine::GameObject* floor = Shape(field, "Floor", PrimitiveType::Box, {0, FLOOR_Y - 1, 40}, {90, 2, 170},
                                      c.paint("Floor", Color::Hex(0x1C1D40)));
    floor->AddComponent<engine::physics::BoxCollider>();
    // Pale lines across the floor give the drop its depth.
    auto line = c.paint("FloorLine", Color::Hex(0x2E3163));
    for (int i = 0; i < 9; ++i)
        Shape(field, "FloorLine", PrimitiveType::Box,
              {0, FLOOR_Y + 0.01f, -20.0f + 12.0f * static_cast<float>(i)}, {90, 0.02f, 0.4f}, line);

    // Pillars rising from the floor on either side show how far down it is.
    auto pillar = c.paint("Pillar", Color::Hex(0x34306A));
    for (int i = 0; i < 5; ++i)
        for (float side : {-1.0f, 1.0f})
            Shape(field, "Pillar", PrimitiveType::Box,
                  {side * 15.0f, (BRIDGE_Y - 6) / 2, 4.0f + 14.0f * static_cast<float>(i)},
                  {1.6f, BRIDGE_Y - 6, 1.6f}, pillar);

    // The start: a tower with a landing on top, level with the bridge.
    auto stone = c.paint("Tower", Color::Hex(0x3B3560));
    auto top = c.paint("Landing", Color::Hex(0xF2A7B8));
    Shape(field, "StartTower", PrimitiveType::Box, {0, (BRIDGE_Y - 0.8f) / 2, START_Z - 1.5f},
          {7, BRIDGE_Y - 0.8f, 3}, stone);
    // Shallow, so the camera behind the jumper looks past it down into the drop.
    Shape(field, "StartPlatform", PrimitiveType::Box, {0, BRIDGE_Y - 0.4f, START_Z - 0.25f}, {13, 0.8f, 3.5f},
          top);
    Shape(field, "StartEdge", PrimitiveType::Box, {0, BRIDGE_Y + 0.01f, START_Z + 1.2f}, {13, 0.02f, 0.3f},
          c.paint("Edge", Color::Hex(0xFFE066)));
}

} // namespace tenfold::glass
