/*
 * Builds the bomb tag arena in code: sun, floor, walls, walkable surface, spring boards and spawn
 * points. Nearly everything is placed relative to HALF, so the layout follows the arena's size.
 * Solid makes the pieces that need a collider, while plain Shape calls add looks only. The results
 * leave through the build context, as `built.map` and the `spawnPoints` list.
 */
#include <cmath>

#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "fighters/spring_board.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "minigames/bomb_tag/bomb_tag_names.h"

namespace tenfold::bombtag {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

// Distance from the centre to a wall's inner face: the walls are 1 thick and centred at HALF +
// 0.5.
static constexpr float HALF = BOMB_TAG_ARENA_HALF;

static engine::GameObject* Solid(BuildContext& c, engine::GameObject* parent, const char* name, Vector3 at,
                                 Vector3 size, Color color) {
    engine::GameObject* box = Shape(parent, name, PrimitiveType::Box, at, size, c.Paint(name, color));
    box->AddComponent<engine::physics::BoxCollider>();
    return box;
}

// Rings of spawn points round the centre where the player stands, the middle ring first.
static void SpawnRings(BuildContext& c, engine::GameObject* parent) {
    struct Ring {
        float radius;
        int points;
    };
    // The order matters when fewer than all 54 points are wanted: 20 fill the 18 of the middle
    // ring and put two on the inner one.
    static constexpr Ring RINGS[] = {{7.5f, 18}, {4.5f, 12}, {10.5f, 24}};
    int made = 0;
    const int wanted = std::min(c.settings.spawnPoints, BOMB_TAG_MAX_SPAWN_POINTS);
    for (const Ring& ring : RINGS)
        for (int i = 0; i < ring.points && made < wanted; ++i, ++made) {
            // The comparison counts as 0 or 1, so rings wider than 5 are shifted by half a step.
            // The 18-point ring has steps of 20 degrees and starts at 10; the inner ring starts at
            // 0 with steps of 30.
            const float angle =
                2 * engine::PI * (static_cast<float>(i) + 0.5f * (ring.radius > 5)) / ring.points;
            engine::GameObject* point = c.world.CreateObject("Spawn" + std::to_string(made), parent);
            // Sine on x and cosine on z measure the angle from the z axis, as yaw does, so the
            // same angle also serves as the outward heading below.
            point->transform().SetLocalPosition(
                {ring.radius * std::sin(angle), 0.1f, ring.radius * std::cos(angle)});
            // Turned away from the centre: spawning turns a bot about, so it faces the player.
            point->transform().SetLocalEulerAngles({0, angle * 180 / engine::PI, 0});
            c.spawnPoints.push_back(point);
        }
}

void BuildArena(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55, -35, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;

    engine::GameObject* map = world.CreateObject("Map");
    c.built.map = map;
    engine::GameObject* arena = world.CreateObject("Arena", map);
    // Three thick and centred at -1.5, so its top lies at height 0. The extra 2 in width carries
    // it under the walls to their outer faces.
    engine::GameObject* ground =
        Solid(c, arena, "Ground", {0, -1.5f, 0}, {HALF * 2 + 2, 3, HALF * 2 + 2}, Color::Hex(0x3B5F7A));
    ground->SetLayer(world.layers.NameToLayer(LAYER_GROUND));
    // A painted court: a lighter square and a centre circle.
    Shape(arena, "Court", PrimitiveType::Box, {0, 0.005f, 0}, {HALF * 2 - 2, 0.01f, HALF * 2 - 2},
          c.Paint("Court", Color::Hex(0x3F7CAC)));
    Shape(arena, "CentreCircle", PrimitiveType::Cylinder, {0, 0.012f, 0}, {5, 0.01f, 5},
          c.Paint("CentreCircle", Color::Hex(0xF2E8CF)));
    // Slightly higher than the circle, as the circle is above the court, so the flat pieces do not
    // flicker into each other. At 4.4 across in the court's colour, it leaves a ring 0.3 wide of
    // the 5-wide circle.
    Shape(arena, "CentreDot", PrimitiveType::Cylinder, {0, 0.018f, 0}, {4.4f, 0.01f, 4.4f},
          c.Paint("Court", Color::Hex(0x3F7CAC)));

    engine::GameObject* walkable = world.CreateObject("Walkable", arena);
    // Ends 0.5 short of each wall.
    walkable->AddComponent<engine::nav::NavMeshSurface>()->size = {HALF * 2 - 1, 0, HALF * 2 - 1};

    const Color wall = Color::Hex(0xE76F51), cap = Color::Hex(0xF4A261);
    for (float side : {-1.0f, 1.0f}) {
        // Centred at 0.75 with a height of 1.5, the walls stand on the floor, and the extra 2 in
        // length closes the corners.
        Solid(c, arena, "WallX", {side * (HALF + 0.5f), 0.75f, 0}, {1, 1.5f, HALF * 2 + 2}, wall);
        Solid(c, arena, "WallZ", {0, 0.75f, side * (HALF + 0.5f)}, {HALF * 2 + 2, 1.5f, 1}, wall);
        // The caps rest on the wall tops at 1.5 and stick out 0.1 on each side.
        Shape(arena, "CapX", PrimitiveType::Box, {side * (HALF + 0.5f), 1.55f, 0},
              {1.2f, 0.1f, HALF * 2 + 2.2f}, c.Paint("Cap", cap));
        Shape(arena, "CapZ", PrimitiveType::Box, {0, 1.55f, side * (HALF + 0.5f)},
              {HALF * 2 + 2.2f, 0.1f, 1.2f}, c.Paint("Cap", cap));
    }
    // Barrels in the corners, out of the way.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Shape(arena, "Barrel", PrimitiveType::Cylinder, {x * (HALF - 0.8f), 0.6f, z * (HALF - 0.8f)},
                  {1.0f, 0.6f, 1.0f}, c.Paint("Barrel", Color::Hex(0x264653)));

    // Two spring boards by the side walls throw whoever steps on them back towards the middle.
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* pad =
            world.CreateObject(side < 0 ? "SpringBoardLeft" : "SpringBoardRight", arena);
        pad->transform().SetPosition({side * (HALF - 2.0f), 0.15f, 0});
        auto* volume = pad->AddComponent<engine::physics::BoxCollider>();
        // As a trigger the volume reports fighters without blocking them. It reaches from the
        // floor to 0.3.
        volume->isTrigger = true;
        volume->size = {1.6f, 0.3f, 1.6f};
        // True for the board on the negative x side, so the flag does not tell where the board
        // stands.
        pad->AddComponent<SpringBoard>()->isRight = side < 0;
        Shape(pad, "Pad", PrimitiveType::Cylinder, {0, -0.1f, 0}, {1.6f, 0.08f, 1.6f},
              c.Paint("Pad", Color::Hex(0xFFB703)));
        // Multiplying by the side mirrors the marks: x is -0.3 and 0.25 on the left pad, 0.3 and
        // -0.25 on the right.
        for (float step : {-0.3f, 0.25f})
            Shape(pad, "Chevron", PrimitiveType::Box, {-side * step, -0.03f, 0}, {0.12f, 0.04f, 0.9f},
                  c.Paint("Chevron", Color::Hex(0xFB8500)));
    }

    engine::GameObject* spawns = world.CreateObject("SpawnPoints", map);
    SpawnRings(c, spawns);
}

} // namespace tenfold::bombtag
