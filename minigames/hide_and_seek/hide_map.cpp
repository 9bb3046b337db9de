/*
 * Lays out the level's ground, walls and spawn points from one table of walls on the ground plane,
 * where a Vector2's y is the world's z. BuildMap places the light, the ground and the walkable
 * surface first, then turns each table entry into a solid box that is also a navigation obstacle,
 * and last picks spawn points that keep clear of the same table. The map object and the points go
 * into the shared BuildContext.
 */
#include <cmath>

#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "minigames/hide_and_seek/hide_build.h"
#include "minigames/hide_and_seek/hide_looks.h"
#include "minigames/hide_and_seek/hide_names.h"

namespace tenfold {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::visual::PrimitiveType;

const std::vector<HideWall>& HideAndSeekInnerWalls() {
    // Built on the first call and shared by reference afterwards. Both the boxes and the spawn
    // test read it, so moving an entry moves both. The gaps are narrow: the wall at (0, -9) ends
    // at x = -4.5 and the hut at (-8, -8) starts at x = -6, which leaves 1.5 m.
    static const std::vector<HideWall> walls = {
        // Four huts round the middle and four in the corners.
        {{-8, -8}, {4, 4}},
        {{8, -8}, {4, 4}},
        {{-8, 8}, {4, 4}},
        {{8, 8}, {4, 4}},
        {{-15, -15}, {4, 3}},
        {{15, -15}, {3, 4}},
        {{-15, 15}, {3, 4}},
        {{15, 15}, {4, 3}},
        // Long walls that close the middle off on each side, with gaps at their ends.
        {{0, -9}, {9, 0.8f}},
        {{0, 9}, {9, 0.8f}},
        {{-9, 0}, {0.8f, 9}},
        {{9, 0}, {0.8f, 9}},
        // And walls across the outer lanes.
        {{0, -16}, {0.8f, 7}},
        {{0, 16}, {0.8f, 7}},
        {{-16, 0}, {7, 0.8f}},
        {{16, 0}, {7, 0.8f}},
    };
    return walls;
}

namespace hide {

// Grows each wall by the margin and rejects a point only if it lies inside on both axes. With
// margin 1.2 the hut at (-8, -8) blocks 3.2 m each way from its centre, so (-7.5, -6) fails. The
// outer limit shrinks likewise, from 22 to 20.8.
static bool ClearOfWalls(Vector2 p, float margin) {
    for (const HideWall& w : HideAndSeekInnerWalls())
        if (std::abs(p.x - w.at.x) < w.size.x / 2 + margin && std::abs(p.y - w.at.y) < w.size.y / 2 + margin)
            return false;
    return std::abs(p.x) < MAP_HALF - margin && std::abs(p.y) < MAP_HALF - margin;
}

static engine::GameObject* Wall(BuildContext& c, engine::GameObject* parent, const char* name, Vector2 at,
                                Vector2 size, Color color, int layer) {
    // The box is centred at half its height so that it stands on y = 0. The material name carries
    // a weighted sum of the colour, which gives huts of different colours different names; a new
    // colour with the same sum would get the same name.
    engine::GameObject* wall =
        Shape(parent, name, PrimitiveType::Box, {at.x, WALL_HEIGHT / 2, at.y}, {size.x, WALL_HEIGHT, size.y},
              c.Paint(std::string(name) + std::to_string(color.r + 2 * color.g + 4 * color.b), color));
    wall->AddComponent<engine::physics::BoxCollider>();
    wall->AddComponent<engine::nav::NavMeshObstacle>();
    wall->SetLayer(layer);
    // The cap's place and size are fractions of the wall, so the same numbers fit walls of any
    // extent: 0.51 lies just above the top face at 0.5. It is given no collider or obstacle of its
    // own.
    Shape(wall, "Cap", PrimitiveType::Box, {0, 0.51f, 0}, {1.04f, 0.04f, 1.04f},
          c.Paint(std::string(name) + "Cap", Color::Hex(0xF2E8CF)));
    return wall;
}

// Hiders start spread over the lanes, seekers in the corners, turned away from the middle
// (spawning turns them about).
static void SpawnPoints(BuildContext& c, engine::GameObject* parent) {
    // Rows fill from z = -18 upwards until the cap stops both loops. With the present walls the
    // twentieth point falls in the row z = 6, so changing a wall can shift or renumber the points.
    for (float z = -18; z <= 18.5f && static_cast<int>(c.hiderPoints.size()) < HIDER_SPAWN_POINTS; z += 6)
        for (float x = -18; x <= 18.5f && static_cast<int>(c.hiderPoints.size()) < HIDER_SPAWN_POINTS;
             x += 6) {
            // Staggers neighbouring rows by 3 m: at z = -18 the first x is -19.5, at z = -12 it is
            // -16.5.
            const Vector2 p{x + (static_cast<int>(z) % 12 == 0 ? 1.5f : -1.5f), z};
            // The second test keeps the open middle empty: (-4.5, 0) touches no wall but sums to
            // 4.5 and is skipped.
            if (!ClearOfWalls(p, 1.2f) || std::abs(p.x) + std::abs(p.y) < 5) continue;
            engine::GameObject* point =
                c.world.CreateObject("HiderSpawn" + std::to_string(c.hiderPoints.size()), parent);
            point->transform().SetLocalPosition({p.x, 0.1f, p.y});
            c.hiderPoints.push_back(point);
        }
    const float corner = MAP_HALF - 2.5f;
    for (Vector2 p : {Vector2{-corner, -corner}, {corner, corner}, {corner, -corner}, {-corner, corner}}) {
        engine::GameObject* point =
            c.world.CreateObject("SeekerSpawn" + std::to_string(c.seekerPoints.size()), parent);
        point->transform().SetLocalPosition({p.x, 0.1f, p.y});
        // The yaw points along the line from the centre to the corner, so (19.5, 19.5) gives 45
        // degrees and (19.5, -19.5) gives 135.
        point->transform().SetLocalEulerAngles({0, std::atan2(p.x, p.y) * 180 / engine::PI, 0});
        c.seekerPoints.push_back(point);
    }
}

void BuildMap(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({58, -30, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;

    engine::GameObject* map = world.CreateObject("Map");
    c.built.map = map;
    engine::GameObject* yard = world.CreateObject("Yard", map);
    // Three metres thick and centred at -1.5, so its top is the y = 0 that walls and paths stand
    // on. The extra 2 m of width carry the outer walls.
    engine::GameObject* ground =
        Shape(yard, "Ground", PrimitiveType::Box, {0, -1.5f, 0}, {MAP_HALF * 2 + 2, 3, MAP_HALF * 2 + 2},
              c.Paint("Ground", Color::Hex(0x8CC084)));
    ground->AddComponent<engine::physics::BoxCollider>();
    ground->SetLayer(world.layers.NameToLayer(LAYER_GROUND));
    // Paths between the huts, so the lanes read from above.
    for (float at : {-12.5f, 12.5f}) {
        Shape(yard, "PathX", PrimitiveType::Box, {0, 0.005f, at}, {MAP_HALF * 2, 0.01f, 3},
              c.Paint("Path", Color::Hex(0xE9D8A6)));
        // Lies 1 mm higher than PathX, so the two top faces don't flicker where the paths cross.
        Shape(yard, "PathZ", PrimitiveType::Box, {at, 0.006f, 0}, {3, 0.01f, MAP_HALF * 2},
              c.Paint("Path", Color::Hex(0xE9D8A6)));
    }
    engine::GameObject* walkable = world.CreateObject("Walkable", yard);
    walkable->AddComponent<engine::nav::NavMeshSurface>()->size = {MAP_HALF * 2, 0, MAP_HALF * 2};

    const int wallLayer = world.layers.NameToLayer(LAYER_WALL);
    const Color outer = Color::Hex(0x6D597A);
    for (float side : {-1.0f, 1.0f}) {
        // The centre is half a wall's thickness beyond MAP_HALF, which puts the inner face exactly
        // at 22.
        Wall(c, yard, "WallX", {side * (MAP_HALF + 0.5f), 0}, {1, MAP_HALF * 2 + 2}, outer, wallLayer);
        Wall(c, yard, "WallZ", {0, side * (MAP_HALF + 0.5f)}, {MAP_HALF * 2 + 2, 1}, outer, wallLayer);
    }
    static constexpr unsigned HUTS[] = {0xB56576, 0xE56B6F, 0x355070, 0xEAAC8B};
    int i = 0;
    for (const HideWall& w : HideAndSeekInnerWalls()) {
        // Thickness alone tells the kinds apart: the long walls are 0.8 m on one side. The colour
        // index below advances only for huts, so the eight of them use each colour twice.
        const bool hut = w.size.x > 2 && w.size.y > 2;
        Wall(c, yard, hut ? "Hut" : "Wall", w.at, w.size, Color::Hex(hut ? HUTS[i++ % 4] : 0x6D597A),
             wallLayer);
    }

    SpawnPoints(c, world.CreateObject("SpawnPoints", map));
}

} // namespace hide

} // namespace tenfold
