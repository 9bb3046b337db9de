/*
 * Builds the survival arena in code: light, floor, walls, pillars, corner guards and the list of
 * spawn points. BuildArena creates the Map object, records it in the build context and hangs the
 * scenery under it through the helpers. Solid pieces go on the ground layer, which is what ends a
 * thrown weapon's flight, while the floor markings are plain shapes without that setup. Spawn
 * points are only computed here and left in the context, and their spacing rules depend on the
 * pillar positions used for the scenery.
 */
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "minigames/survival/survival_animators.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_looks.h"
#include "minigames/survival/survival_soldier.h"

namespace tenfold::survival {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr float HALF = ARENA_HALF;
static constexpr float RING = 9.0f;          // metres: the arena's own spawn ring
static constexpr float CROWD_SPACING = 1.3f; // metres between bots of a bigger crowd
static constexpr float PILLAR_AT = 6.0f;     // pillars on the diagonals, this far out on each axis

// Adds a visible shape together with a box collider, whatever the shape's type, and puts it on the
// ground layer, so anything built through here stops knives and axes.
static engine::GameObject* Solid(BuildContext& c, engine::GameObject* parent, const char* name, Vector3 at,
                                 Vector3 size, Color color, PrimitiveType type = PrimitiveType::Box) {
    engine::GameObject* go = Shape(parent, name, type, at, size, (*c.paint)(name, color));
    go->AddComponent<engine::physics::BoxCollider>();
    go->SetLayer(c.world.layers.NameToLayer(LAYER_GROUND));
    return go;
}

// One ring round the centre for a real level; rings from 4 m out for a bigger crowd.
static void SpawnPoints(BuildContext& c) {
    // A negative setting counts as zero and gives no points.
    const int wanted = std::max(0, c.settings.spawnPoints);
    if (wanted <= SPAWN_POINTS) {
        for (int i = 0; i < wanted; ++i) {
            // The circle is divided by SPAWN_POINTS, not by the number wanted, so a smaller count
            // fills only part of the ring. The half step shifts the first point off the +z axis,
            // where the angle is 0.
            const float a = 2 * engine::PI * (static_cast<float>(i) + 0.5f) / SPAWN_POINTS;
            c.spawnPoints.push_back({RING * std::sin(a), 0.05f, RING * std::cos(a)});
        }
        return;
    }
    // Rings are added outwards until enough points exist or the radius comes within 1 m of the
    // wall, so the list can end up shorter than wanted.
    for (float r = 4.0f; r < HALF - 1 && static_cast<int>(c.spawnPoints.size()) < wanted;
         r += CROWD_SPACING) {
        // Rounding down keeps the gap along the circle at CROWD_SPACING or more: at r = 4 the
        // circumference is about 25.1 m, which gives 19 points about 1.32 m apart.
        const int around = static_cast<int>(2 * engine::PI * r / CROWD_SPACING);
        for (int i = 0; i < around && static_cast<int>(c.spawnPoints.size()) < wanted; ++i) {
            const float a = 2 * engine::PI * (static_cast<float>(i) + 0.5f) / static_cast<float>(around);
            const Vector3 p{r * std::sin(a), 0.05f, r * std::cos(a)};
            // Taking absolute values folds the four pillars into one test. A pillar covers 5.2 to
            // 6.8 m on each axis and the test rejects 4.5 to 7.5 m, leaving 0.7 m of clearance;
            // both axes must be in that band.
            if (std::abs(std::abs(p.x) - PILLAR_AT) < 1.5f && std::abs(std::abs(p.z) - PILLAR_AT) < 1.5f)
                continue; // inside a pillar
            c.spawnPoints.push_back(p);
        }
    }
}

// A guard in a red suit and a mask, on the layer "Boss"; thrown weapons startle it.
static void Guard(BuildContext& c, engine::GameObject* parent, Vector3 at, float yaw) {
    engine::GameObject* go = c.world.CreateObject("SurvivalSoldier", parent);
    go->transform().SetPosition(at);
    // BuildArena passes the yaw that faces the centre: for the corner at +x, +z it is atan2(-1,
    // -1), or -135 degrees.
    go->transform().SetEulerAngles({0, yaw, 0});
    go->SetLayer(c.world.layers.NameToLayer(LAYER_BOSS));
    auto* body = go->AddComponent<engine::physics::BoxCollider>();
    // A box 2 m high centred 1 m up puts its bottom at the guard's origin, level with the floor.
    body->center = {0, 1, 0};
    body->size = {0.8f, 2, 0.8f};
    // GuardController's curves address "Model/ArmL" and "Model/ArmR", so this name and the arm
    // names below must stay in step with them.
    engine::GameObject* model = c.world.CreateObject("Model", go);
    const auto suit = (*c.paint)("GuardSuit", Color::Hex(0xD62839));
    Shape(model, "Body", PrimitiveType::Capsule, {0, 1.0f, 0}, {0.65f, 0.5f, 0.5f}, suit);
    Shape(model, "Head", PrimitiveType::Sphere, {0, 1.7f, 0}, {0.5f, 0.5f, 0.5f},
          (*c.paint)("Mask", Color::Hex(0x111111)));
    Shape(model, "Sign", PrimitiveType::Box, {0, 1.72f, 0.24f}, {0.2f, 0.2f, 0.02f},
          (*c.paint)("MaskSign", Color::Hex(0xF2F2F2)));
    for (auto [name, side] : {std::pair{"ArmL", -1.0f}, {"ArmR", 1.0f}}) {
        engine::GameObject* arm = c.world.CreateObject(name, model);
        // The arm object sits at shoulder height and the sleeve hangs 0.3 m below it, so turning
        // the arm swings it from the shoulder.
        arm->transform().SetLocalPosition({side * 0.38f, 1.35f, 0});
        Shape(arm, "Sleeve", PrimitiveType::Capsule, {0, -0.3f, 0}, {0.16f, 0.28f, 0.16f}, suit);
    }
    auto* animator = go->AddComponent<engine::anim::Animator>();
    animator->SetController(GuardController());
    // The soldier gets the animator handed over here, so the animator has to be added first.
    go->AddComponent<SurvivalSoldier>()->animator = animator;
}

void BuildArena(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55, -30, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;

    engine::GameObject* map = world.CreateObject("Map");
    c.built.map = map;
    engine::GameObject* arena = world.CreateObject("Arena", map);
    // Centred at -1.5 with a thickness of 3, the slab has its top at y = 0. The extra 2 m of width
    // carries it under the walls.
    Solid(c, arena, "Ground", {0, -1.5f, 0}, {HALF * 2 + 2, 3, HALF * 2 + 2}, Color::Hex(0xC9A66B));
    // A sand floor with a darker fighting circle.
    Shape(arena, "Circle", PrimitiveType::Cylinder, {0, 0.005f, 0}, {HALF * 1.7f, 0.01f, HALF * 1.7f},
          (*c.paint)("Circle", Color::Hex(0xB5894F)));
    // Placed slightly higher than the circle so that it shows on top of it.
    Shape(arena, "Centre", PrimitiveType::Cylinder, {0, 0.01f, 0}, {3, 0.01f, 3},
          (*c.paint)("CentreMark", Color::Hex(0xE9D8A6)));
    engine::GameObject* walkable = world.CreateObject("Walkable", arena);
    // The walkable square ends 0.5 m short of each wall's inner face.
    walkable->AddComponent<engine::nav::NavMeshSurface>()->size = {HALF * 2 - 1, 0, HALF * 2 - 1};

    const Color wall = Color::Hex(0x6C584C);
    for (float side : {-1.0f, 1.0f}) {
        // A wall 1 m thick centred at HALF + 0.5 has its inner face exactly at HALF. The extra 2 m
        // of length closes the corners.
        Solid(c, arena, "WallX", {side * (HALF + 0.5f), 1.0f, 0}, {1, 2, HALF * 2 + 2}, wall);
        Solid(c, arena, "WallZ", {0, 1.0f, side * (HALF + 0.5f)}, {HALF * 2 + 2, 2, 1}, wall);
    }
    // Pillars to hide behind: a spear cannot reach past them.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Solid(c, arena, "Pillar", {x * PILLAR_AT, 1.25f, z * PILLAR_AT}, {1.6f, 2.5f, 1.6f},
                  Color::Hex(0xA98467));
    // The guards watch from the corners.
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Guard(c, arena, {x * (HALF - 1.2f), 0, z * (HALF - 1.2f)}, std::atan2(-x, -z) * 180 / engine::PI);
    // Fills c.spawnPoints only; no fighter is created here.
    SpawnPoints(c);
}

} // namespace tenfold::survival
