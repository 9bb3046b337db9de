/*
 * Builds the level in three passes over one BuildContext: the field with the trigger volume and
 * rope, then the teams, then the cameras. BuildField has to run first, since it creates the
 * control and rope that the later passes fill in or attach to. The field runs along z and is
 * centred on the gap, with the cliffs' tops at y 0.
 */
#include "minigames/tug_of_war/tug_scene.h"

#include "engine/physics/box_collider.h"
#include "engine/visual/light.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"
#include "minigames/tug_of_war/pull_control.h"
#include "minigames/tug_of_war/tug_build.h"

namespace tenfold {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

namespace tug {

engine::GameObject* BuildContext::Shape(engine::GameObject* parent, const char* name, PrimitiveType type,
                                        Vector3 at, Vector3 size,
                                        const std::shared_ptr<engine::visual::Material>& material,
                                        Vector3 euler) {
    return engine::visual::PlacePrimitive(parent, name, type, {at, size, euler}, material);
}

void BuildField(BuildContext& c) {
    engine::GameObject* sun = c.world.CreateObject("Sun");
    sun->transform().SetEulerAngles({50, -35, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;

    engine::GameObject* field = c.world.CreateObject("Field");
    // Two cliffs with the gap between them, and the pit far below where a team lands.
    for (float side : {-1.0f, 1.0f}) {
        // The centre is 2.5 + 11 = 13.5 from the middle, so the cliff runs from 2.5 to 24.5 on its
        // side.
        const float z = side * (GAP_HALF + CLIFF_LENGTH / 2);
        engine::GameObject* cliff =
            c.Shape(field, side > 0 ? "CliffPlayer" : "CliffEnemy", PrimitiveType::Box, {0, -4, z},
                    {14, 8, CLIFF_LENGTH}, c.paint("Grass", Color::Hex(0x7FB069)));
        cliff->AddComponent<engine::physics::BoxCollider>();
        c.Shape(cliff, "Edge", PrimitiveType::Box, {0, 0.5f, -side * 0.49f}, {1.0f, 0.01f, 0.04f},
                c.paint("Chalk", Color::Hex(0xFFFFFF)));
    }
    // Its top lies at y -13, and its 25 units along z reach 10 past each edge of the gap, under
    // the cliffs.
    engine::GameObject* pit = c.Shape(field, "Pit", PrimitiveType::Box, {0, -14, 0},
                                      {30, 2, 2 * GAP_HALF + 20}, c.paint("Pit", Color::Hex(0x3B2F2F)));
    pit->AddComponent<engine::physics::BoxCollider>();

    // The rope's mechanism, facing the player's side; its volume waits in the gap.
    engine::GameObject* mechanism = c.world.CreateObject("pullControl");
    // On the mechanism and not on the rope, so the volume stays over the gap while the teams move.
    auto* volume = mechanism->AddComponent<engine::physics::BoxCollider>();
    volume->isTrigger = true;
    volume->center = {0, 1, 0};
    // Spans 0.75 either side of the centre. A front member's box starts 3.6 - 0.35 = 3.25 out, so
    // it touches the volume once the rope has moved 2.5 units.
    volume->size = {6, 2, 2 * VOLUME_HALF};
    c.built.control = mechanism->AddComponent<pullControl>();
    // The middle of the rope, over the gap, so the player sees which way it goes.
    c.built.rope = c.world.CreateObject("Rope");
    c.built.control->moveObj = c.built.rope;
    c.Shape(c.built.rope, "Line", PrimitiveType::Cylinder, {0, 1.0f, 0}, {0.08f, 12.0f, 0.08f},
            c.paint("Rope", Color::Hex(0xC8A165)), {90, 0, 0});
    c.Shape(c.built.rope, "Flag", PrimitiveType::Box, {0, 0.75f, 0}, {0.06f, 0.5f, 0.3f},
            c.paint("Flag", Color::Hex(0xE63946)));
}

} // namespace tug

TugScene BuildTugOfWar(engine::Scene& scene, Gamemanager& manager) {
    tug::BuildContext c{scene, scene.world(), {}, {}};
    tug::BuildField(c);
    tug::BuildTeams(c, manager);
    tug::BuildCameras(c);
    return c.built;
}

} // namespace tenfold
