#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "engine/visual/renderer.h"
#include "minigames/paper_flipping/paper_build.h"
#include "minigames/paper_flipping/paper_names.h"
#include "minigames/paper_flipping/paper_on_dirt.h"

namespace tenfold::paper {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

// The paper's weight sits in its middle; its fold, where it is lifted, lies towards the
// player, so a jolt tips it over away from the thrower.
static constexpr float PAPER_MASS = 1.0f;
static constexpr float FOLD_OFFSET = 0.05f;

static void Lighting(engine::World& world) {
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55, -35, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;
}

static void Yard(BuildContext& c) {
    engine::GameObject* yard = c.world.CreateObject("Yard");
    // Deep enough that a slammed paper cannot pass through it between two physics steps.
    engine::GameObject* dirt = Solid(yard, "Ground", PrimitiveType::Box, {0, -1.0f, 0}, {14, 2, 16},
                                     c.paint("Dirt", Color::Hex(0xB07A4A)));
    dirt->AddComponent<engine::physics::BoxCollider>();
    dirt->SetLayer(c.world.layers.NameToLayer(LAYER_GROUND));
    // A chalk ring round the duel, and a wall at the back of the yard.
    auto chalk = c.paint("Chalk", Color::Hex(0xF4EFE6));
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) * 22.5f;
        const float rad = angle * engine::PI / 180.0f;
        Solid(yard, "Chalk", PrimitiveType::Box, {1.6f * std::sin(rad), 0.005f, 1.6f * std::cos(rad)},
              {0.64f, 0.01f, 0.06f}, chalk, {0, angle + 90, 0});
    }
    Solid(yard, "Wall", PrimitiveType::Box, {0, 1.5f, 5.5f}, {14, 3, 0.4f},
          c.paint("Wall", Color::Hex(0x7FA7C9)));
    Solid(yard, "WallTop", PrimitiveType::Box, {0, 3.05f, 5.5f}, {14, 0.1f, 0.5f},
          c.paint("WallTop", Color::Hex(0xE8E2D4)));
    for (float x : {-4.0f, 4.0f}) {
        Solid(yard, "Trunk", PrimitiveType::Cylinder, {x, 1.0f, 4.5f}, {0.3f, 1.0f, 0.3f},
              c.paint("Trunk", Color::Hex(0x6B4226)));
        Solid(yard, "Crown", PrimitiveType::Sphere, {x, 2.5f, 4.5f}, {1.8f, 1.8f, 1.8f},
              c.paint("Leaves", Color::Hex(0x4E9F3D)));
    }
}

// The folded paper on the ground: its body and collider on the layer "Object", the look a
// child, and the fold (where PaperOnDirt sits) off the middle.
static PaperOnDirt* GroundPaper(BuildContext& c) {
    engine::GameObject* body = c.world.CreateObject("GroundPaper", c.built.map);
    body->SetLayer(c.world.layers.NameToLayer(LAYER_OBJECT));
    body->transform().SetPosition({0, PAPER_THICKNESS / 2, 0});
    body->transform().SetEulerAngles(FACE_UP);
    auto* rigidbody = body->AddComponent<engine::physics::Rigidbody>();
    rigidbody->mass = PAPER_MASS;
    rigidbody->isKinematic = true;
    rigidbody->useGravity = false;
    rigidbody->collisionDetectionMode = engine::physics::CollisionDetectionMode::Continuous;
    body->AddComponent<engine::physics::BoxCollider>()->size = {PAPER_SIDE, PAPER_SIDE, PAPER_THICKNESS};

    auto red = c.paint("PaperRed", Color::Hex(0xE0433A));
    auto blue = c.paint("PaperBlue", Color::Hex(0x2F6FD6));
    engine::GameObject* look =
        Solid(body, "Mesh", PrimitiveType::Box, {}, {PAPER_SIDE, PAPER_SIDE, PAPER_THICKNESS}, red);
    // The folds show on the face only, so a turned paper plainly shows its plain back.
    auto crease = c.paint("Crease", Color::Hex(0x3A2A1E));
    for (float angle : {45.0f, -45.0f})
        Solid(body, "Crease", PrimitiveType::Box, {0, 0, PAPER_THICKNESS / 2 + 0.002f},
              {PAPER_SIDE * 1.3f, 0.02f, 0.004f}, crease, {0, 0, angle});

    engine::GameObject* fold = c.world.CreateObject("Fold", body);
    fold->transform().SetLocalPosition({0, FOLD_OFFSET, 0});
    auto* ground = fold->AddComponent<PaperOnDirt>();
    ground->mesh = look->GetComponent<engine::visual::MeshRenderer>();
    ground->materialRed = red;
    ground->materialBlue = blue;
    return ground;
}

void BuildField(BuildContext& c) {
    c.world.layers.Define(LAYER_GROUND);
    c.world.layers.Define(LAYER_OBJECT);
    c.world.layers.Define(LAYER_FLYING);
    Lighting(c.world);
    Yard(c);
    c.built.map = c.world.CreateObject("Map");
    c.built.ground = GroundPaper(c);
}

} // namespace tenfold::paper
