/*
 * Builds the whole level in code and hands it to the level manager. BuildRedLightGreenLight runs
 * the builders in a fixed order over one shared BuildContext, and later steps read the pointers
 * that earlier ones left in it: layers before the objects that look them up, the map before the
 * runners, the runners' start objects before the stage. It then links the doll to the camera, the
 * bomb range and the player, and fills in the manager. The navigation mesh is built near the end,
 * and the bots' goals are moved onto it last.
 */
#include "minigames/red_light_green_light/red_light_scene.h"

#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/detector.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_build.h"
#include "minigames/red_light_green_light/red_light_names.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"

namespace tenfold {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;
using namespace redlight;

namespace redlight {

// Must run before anything calls NameToLayer, which the ground, the player and the bots do as they
// are built.
static void DefineLayers(engine::World& world) {
    const int runner = world.layers.Define(LAYER_PLAYER);
    const int bots = world.layers.Define(LAYER_ENEMY);
    world.layers.Define(LAYER_GROUND);
    // Runners pass through one another: only the doll, the obstacles and the ground touch them.
    auto& physics = world.System<engine::physics::PhysicsWorld>();
    // Player against bot and bot against bot are the two pairs to switch off; with a single player
    // there is no third.
    physics.IgnoreLayerCollision(runner, bots);
    physics.IgnoreLayerCollision(bots, bots);
}

// Side of one chequer square; the band is two of these deep.
static constexpr float FINISH_SQUARE = 1.0f;

// The collider is given no size of its own and relies on the object's scale, so the solid box and
// the drawn one stay alike.
static engine::GameObject* SolidBox(engine::GameObject* parent, const char* name, Vector3 at, Vector3 size,
                                    const std::shared_ptr<engine::visual::Material>& look) {
    engine::GameObject* box = Shape(parent, name, PrimitiveType::Box, {at, size}, look);
    box->AddComponent<engine::physics::BoxCollider>();
    return box;
}

void BuildField(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({52, -30, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.9f;
    light->shadows = engine::visual::LightShadows::Soft;

    const float length = FIELD_FRONT_Z - FIELD_BACK_Z;
    const float middle = (FIELD_FRONT_Z + FIELD_BACK_Z) / 2;
    // The ground box is 6 high and centred at y = -3, which puts its top at y = 0, the height the
    // rest of the level is placed from.
    engine::GameObject* field = world.CreateObject("Field");
    // Deep enough that a thrown bomb cannot pass through it between two physics steps.
    engine::GameObject* ground =
        SolidBox(field, "Ground", {0, -3.0f, middle}, {FIELD_HALF_WIDTH * 2 + 4, 6, length},
                 c.paint("Sand", Color::Hex(0xC9A46A)));
    ground->SetLayer(world.layers.NameToLayer(LAYER_GROUND));
    engine::GameObject* walkable = world.CreateObject("Walkable");
    walkable->transform().SetPosition({0, 0, middle});
    auto* surface = walkable->AddComponent<engine::nav::NavMeshSurface>();
    // Stops 0.5 short of either side wall and 1 short of either end, so agents do not plan paths
    // that scrape the edges.
    surface->size = {FIELD_HALF_WIDTH * 2 - 1, 0, length - 2};

    // The arena's walls keep runners on the field.
    auto wall = c.paint("Wall", Color::Hex(0xF2A7B8));
    // Each wall is 1 thick and centred 0.5 outside the field, so its inner face lies exactly on
    // the field's edge.
    for (float side : {-1.0f, 1.0f})
        SolidBox(field, side < 0 ? "WallLeft" : "WallRight", {side * (FIELD_HALF_WIDTH + 0.5f), 2.5f, middle},
                 {1, 5, length}, wall);
    SolidBox(field, "WallBack", {0, 2.5f, FIELD_FRONT_Z + 0.5f}, {FIELD_HALF_WIDTH * 2 + 2, 5, 1}, wall);

    engine::GameObject* map = world.CreateObject("Map");
    c.built.map = map;

    engine::GameObject* finish = world.CreateObject("Finish", map);
    finish->SetTag(PreConsts::TAG_FINISH);
    // With a size of 3 by 1 in y and z, the trigger reaches from the floor to y = 3 and from
    // FINISH_Z to FINISH_Z + 1.
    finish->transform().SetPosition({0, 1.5f, FINISH_Z + 0.5f});
    auto* volume = finish->AddComponent<engine::physics::BoxCollider>();
    volume->isTrigger = true;
    volume->size = {FIELD_HALF_WIDTH * 2, 3, 1};
    // A chequered band two squares deep: it reads as the finish on the pale floor from the start.
    Shape(finish, "FinishLine", PrimitiveType::Box,
          {{0, -1.49f, 0}, {FIELD_HALF_WIDTH * 2, 0.02f, 2 * FINISH_SQUARE}},
          c.paint("FinishWhite", Color::Hex(0xFFFFFF)));
    auto black = c.paint("FinishBlack", Color::Hex(0x1B1B1B));
    // Row 0 starts at column 0 and row 1 at column 1, both in steps of two, which gives the
    // chequer. The squares' tops lie at y = 0.035 and the white band's at 0.02, so the two
    // surfaces do not flicker through each other.
    for (int row = 0; row < 2; ++row)
        for (int col = row; col < static_cast<int>(FIELD_HALF_WIDTH * 2 / FINISH_SQUARE); col += 2)
            Shape(finish, "Square", PrimitiveType::Box,
                  {{-FIELD_HALF_WIDTH + (static_cast<float>(col) + 0.5f) * FINISH_SQUARE, -1.475f,
                    (static_cast<float>(row) - 0.5f) * FINISH_SQUARE},
                   {FINISH_SQUARE, 0.02f, FINISH_SQUARE}},
                  black);
    for (float side : {-1.0f, 1.0f})
        Shape(finish, "Post", PrimitiveType::Cylinder,
              {{side * (FIELD_HALF_WIDTH - 0.6f), 2.0f, 0}, {0.4f, 3.5f, 0.4f}},
              c.paint("Post", Color::Hex(0xFFFFFF)));
    c.built.finish = finish;

    // Goal points behind the finish, one per bot and a few to spare.
    engine::GameObject* goals = world.CreateObject("MovePos", map);
    goals->transform().SetPosition({0, 0, GOAL_Z});
    // Nine bots give 12 points, at x = -11, -9 and so on up to 11, with odd ones set 1.5 further
    // in z so that arriving bots do not stand in one line.
    for (int i = 0; i < RED_LIGHT_BOTS + 3; ++i) {
        engine::GameObject* point = world.CreateObject("Goal" + std::to_string(i), goals);
        point->transform().SetLocalPosition({-11.0f + 2.0f * static_cast<float>(i), 0, (i % 2) * 1.5f});
    }
}

} // namespace redlight

// Call it after the mesh is built. Without a map or a MovePos child it does nothing, and a point
// with no mesh within 1 m keeps its place.
static void SnapGoalsToTheMesh(engine::World& world, engine::GameObject* map) {
    engine::Transform* goals = map ? map->transform().Find("MovePos") : nullptr;
    if (!goals) return;
    auto& nav = world.System<engine::nav::NavigationSystem>();
    // A bot counts as arrived within 0.1 m of its goal, and it walks at the mesh's height.
    for (engine::Transform* point : goals->children())
        if (auto hit = nav.SamplePosition(point->position(), 1.0f)) point->SetPosition(hit->position);
}

RedLightScene BuildRedLightGreenLight(engine::Scene& scene, Gamemanager& manager) {
    engine::World& world = scene.world();
    BuildContext c{scene, world, {}, {}};
    DefineLayers(world);
    BuildField(c);
    BuildRunners(c);
    BuildDoll(c);
    BuildCamera(c);
    BuildStage(c);

    Detector* doll = c.built.detector;
    doll->cam = c.built.camera;
    doll->bombRange = c.built.bombRange;
    doll->Player = c.built.runner;

    manager.player = c.built.runner;
    // Cleared first, so a list the manager already held does not mix with this scene's bots.
    manager.enemiesList.clear();
    for (enemies* bot : c.built.bots) manager.enemiesList.emplace_back(bot);
    manager.map = c.built.map;
    // If the path is not found, the manager's mesh is left as it was.
    if (auto* body = c.built.runner->transform().Find("Model/Body"))
        manager.skinnedMesh = body->gameObject().GetComponent<engine::visual::SkinnedMeshRenderer>();

    // The goals are sampled against this mesh, so it has to be built before they are snapped.
    world.System<engine::nav::NavigationSystem>().Build();
    SnapGoalsToTheMesh(world, c.built.map);
    return c.built;
}

} // namespace tenfold
