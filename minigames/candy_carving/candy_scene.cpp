/*
 * Builds the candy level in four steps that share one BuildContext: room, actors, box and cameras.
 * The context starts without a guard, the actors step fills him in, and the later steps attach
 * their objects to him. He is returned as the level's controller.
 */
#include "minigames/candy_carving/candy_scene.h"

#include "engine/physics/box_collider.h"
#include "engine/visual/light.h"
#include "minigames/candy_carving/candy_build.h"
#include "minigames/candy_carving/candy_soilder.h"

namespace tenfold {

using engine::Color;
using engine::visual::PrimitiveType;

namespace candy {

void BuildRoom(BuildContext& c) {
    engine::GameObject* sun = c.world.CreateObject("Sun");
    sun->transform().SetEulerAngles({60, -25, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.9f;
    light->shadows = engine::visual::LightShadows::Soft;
    engine::GameObject* room = c.world.CreateObject("Room");
    // One metre thick and centred at -0.5, so its top is at y = 0, where both characters stand.
    engine::GameObject* floor =
        engine::visual::PlacePrimitive(room, "Floor", PrimitiveType::Box, {{0, -0.5f, 0}, {30, 1, 30}},
                                       c.paint("Floor", Color::Hex(0xE8D5B7)));
    floor->AddComponent<engine::physics::BoxCollider>();
    // Four metres deep, so its edges are at z = -2 and 2, between the player at -2.3 and the guard
    // at 3.2.
    engine::GameObject* table =
        engine::visual::PlacePrimitive(room, "Table", PrimitiveType::Box, {{0, 0.45f, 0}, {5, 0.9f, 4}},
                                       c.paint("Table", Color::Hex(0x8D6E63)));
    table->AddComponent<engine::physics::BoxCollider>();
}

} // namespace candy

candySoilder* BuildCandyCarving(engine::Scene& scene, Gamemanager& manager) {
    candy::BuildContext c{scene, scene.world(), {}, nullptr};
    candy::BuildRoom(c);
    candy::BuildActors(c, manager); // the guard first: the box and the cameras report to him
    candy::BuildBox(c);
    candy::BuildCameras(c);
    return c.guard;
}

} // namespace tenfold
