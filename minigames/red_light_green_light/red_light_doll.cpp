/*
 * Assembles the doll, its guards, the lamp row and the detection volume, and wires them into one
 * Detector. BuildDoll runs the helpers: the Detector is added first, since guards and lamps write
 * into it, and the body, head and volume are returned to be stored there. The doll's parts sit in
 * local space under its root, while guards, lamps and volume hang from the map at positions of
 * their own, so turning the doll does not move them.
 */
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/renderer.h"
#include "minigames/red_light_green_light/box_check_move.h"
#include "minigames/red_light_green_light/detector.h"
#include "minigames/red_light_green_light/red_light_build.h"
#include "minigames/red_light_green_light/soldier.h"

namespace tenfold::redlight {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

// Measured from the object's origin: a centre of (0, 1, 0) with a height of 2 makes the obstacle
// stand on the ground, from 0 to 2.
static void Carve(engine::GameObject* go, Vector3 centre, Vector3 size) {
    auto* obstacle = go->AddComponent<engine::nav::NavMeshObstacle>();
    obstacle->center = centre;
    obstacle->size = size;
}

// The doll's head: a face on its +z, hair and bunches behind, so a turn reads at a glance.
static engine::GameObject* BuildHead(BuildContext& c, engine::GameObject* doll) {
    // Face, hair and bunches all hang from this one object, so turning it turns them together
    // while the body stays put.
    engine::GameObject* head = c.world.CreateObject("Head", doll);
    head->transform().SetLocalPosition({0, 4.25f, 0});
    Shape(head, "Face", PrimitiveType::Sphere, {{0, 0.55f, 0}, {1.3f, 1.3f, 1.3f}},
          c.paint("DollSkin", Color::Hex(0xFFDDC1)));
    auto hair = c.paint("DollHair", Color::Hex(0x2B1B12));
    Shape(head, "Hair", PrimitiveType::Sphere, {{0, 0.66f, -0.2f}, {1.4f, 1.4f, 1.25f}}, hair);
    // The sign mirrors each part about x = 0: the eyes sit at -0.24 and 0.24.
    for (float side : {-1.0f, 1.0f}) {
        Shape(head, "Bunch", PrimitiveType::Sphere, {{side * 0.72f, 0.5f, -0.25f}, {0.5f, 0.5f, 0.5f}}, hair);
        Shape(head, "Eye", PrimitiveType::Sphere, {{side * 0.24f, 0.62f, 0.6f}, {0.2f, 0.24f, 0.12f}},
              c.paint("DollEye", Color::Hex(0x111111)));
        Shape(head, "Cheek", PrimitiveType::Sphere, {{side * 0.38f, 0.36f, 0.55f}, {0.2f, 0.12f, 0.08f}},
              c.paint("DollCheek", Color::Hex(0xFF8FA3)));
    }
    Shape(head, "Mouth", PrimitiveType::Box, {{0, 0.25f, 0.63f}, {0.22f, 0.05f, 0.04f}},
          c.paint("DollMouth", Color::Hex(0xC1121F)));
    return head;
}

static engine::visual::SkinnedMeshRenderer* BuildBody(BuildContext& c, engine::GameObject* doll) {
    Shape(doll, "Pedestal", PrimitiveType::Cylinder, {{0, 0.15f, 0}, {3.2f, 0.15f, 3.2f}},
          c.paint("Stone", Color::Hex(0x9AA5B1)));
    for (float side : {-1.0f, 1.0f})
        Shape(doll, "Leg", PrimitiveType::Capsule, {{side * 0.35f, 1.1f, 0}, {0.36f, 0.55f, 0.36f}},
              c.paint("DollSkin", Color::Hex(0xFFDDC1)));
    // Built by hand, not with Shape, because the Detector is given a SkinnedMeshRenderer, which
    // this function returns.
    engine::GameObject* dress = c.world.CreateObject("Body", doll);
    dress->transform().SetLocalPosition({0, 2.45f, 0});
    dress->transform().SetLocalScale({1.8f, 0.8f, 1.6f});
    auto* body = dress->AddComponent<engine::visual::SkinnedMeshRenderer>();
    body->sharedMesh = engine::visual::Mesh::Primitive(PrimitiveType::Cylinder);
    body->SetSharedMaterial(c.paint("DollDress", Color::Hex(0xF3902C)));
    Shape(doll, "Shirt", PrimitiveType::Capsule, {{0, 3.55f, 0}, {1.0f, 0.55f, 0.8f}},
          c.paint("DollShirt", Color::Hex(0xFFD23F)));
    for (float side : {-1.0f, 1.0f})
        Shape(doll, "Arm", PrimitiveType::Capsule,
              {{side * 0.78f, 3.2f, 0}, {0.26f, 0.6f, 0.26f}, {0, 0, side * 12}},
              c.paint("DollSkin", Color::Hex(0xFFDDC1)));
    return body;
}

static void BuildGuards(BuildContext& c, Detector& doll) {
    engine::GameObject* guards = c.world.CreateObject("Guards", c.built.map);
    // One spot per guard: raising RED_LIGHT_GUARDS past three still compiles, but the extra guards
    // get a default position until spots are added.
    const Vector3 spots[RED_LIGHT_GUARDS] = {{-6, 0, 38.5f}, {6, 0, 38.5f}, {11, 0, 37}};
    auto suit = c.paint("GuardSuit", Color::Hex(0x2E3A59));
    auto mask = c.paint("GuardMask", Color::Hex(0x141414));
    auto gun = c.paint("Gun", Color::Hex(0x4A4A4A));
    for (int i = 0; i < RED_LIGHT_GUARDS; ++i) {
        engine::GameObject* guard = c.world.CreateObject("Guard" + std::to_string(i), guards);
        guard->transform().SetPosition(spots[i]);
        guard->transform().SetEulerAngles({0, 180, 0});
        Shape(guard, "Body", PrimitiveType::Capsule, {{0, 1.0f, 0}, {0.8f, 0.55f, 0.6f}}, suit);
        Shape(guard, "Mask", PrimitiveType::Sphere, {{0, 2.05f, 0}, {0.62f, 0.62f, 0.62f}}, mask);
        Shape(guard, "Gun", PrimitiveType::Box, {{0.32f, 1.3f, 0.45f}, {0.14f, 0.16f, 0.9f}}, gun);
        // The gun is 0.9 long and centred at z 0.45, so it ends at 0.9 and the flash starts just
        // beyond it. Without gravity the sparks do not drop.
        Burst(guard, "Muzzle", {0.32f, 1.3f, 0.95f}, Color::Hex(0xFFE066), 14, 9, 0.16f, 0.12f)
            ->gravityModifier = 0;
        guard->AddComponent<Soldier>();
        Carve(guard, {0, 1, 0}, {1, 2, 1});
    }
    doll.guardParent = guards;
}

static void BuildLamps(BuildContext& c, Detector& doll) {
    engine::GameObject* bar = c.world.CreateObject("Lamps", c.built.map);
    bar->transform().SetPosition({0, 6.8f, FINISH_Z + 0.5f});
    // Close together, so the row stays clear of the light's state and the boosters.
    Shape(bar, "Beam", PrimitiveType::Box, {{0, 0, 0}, {6.6f, 0.3f, 0.3f}},
          c.paint("Beam", Color::Hex(0x333D47)));
    // Green lamps count the green light down; red ones say stop, whatever the hue is read as.
    doll.materLamp = {c.paint("LampOff", Color::Hex(0x3B3B3B)), c.paint("LampLit", Color::Hex(0x2EE86B)),
                      c.paint("LampRed", Color::Hex(0xFF2D2D))};
    // Lamp i hangs at -3 + 1.5 i, so lamps 0 to 4 span -3 to 3 along a beam that reaches 3.3
    // either way; a sixth would hang past its end. They start on materLamp[0], so the materials
    // must be set before this loop.
    for (int i = 0; i < RED_LIGHT_LAMPS; ++i) {
        engine::GameObject* lamp =
            Shape(bar, "Lamp", PrimitiveType::Sphere,
                  {{-3.0f + 1.5f * static_cast<float>(i), 0, -0.1f}, {0.9f, 0.9f, 0.9f}}, doll.materLamp[0]);
        doll.meshLamp.emplace_back(lamp->GetComponent<engine::visual::MeshRenderer>());
    }
}

static engine::GameObject* BuildDetectionVolume(BuildContext& c) {
    engine::GameObject* volume = c.world.CreateObject("BoxCheck", c.built.map);
    // From -48 to 30.5 the box is 78.5 long and centred at -8.75, ending half a metre past the
    // finish line. At 3 high and centred at 1.5 it reaches down to the ground.
    const float back = FIELD_BACK_Z, front = FINISH_Z + 0.5f;
    volume->transform().SetPosition({0, 1.5f, (back + front) / 2});
    auto* box = volume->AddComponent<engine::physics::BoxCollider>();
    box->isTrigger = true;
    box->size = {FIELD_HALF_WIDTH * 2, 3, front - back};
    // Off in two ways, collider and object. The autopilot reads an inactive object as the doll
    // looking away, and an active one with no detection yet as the doll turning.
    box->SetEnabled(false);
    volume->AddComponent<BoxCheckMove>();
    volume->SetActive(false);
    return volume;
}

void BuildDoll(BuildContext& c) {
    engine::GameObject* root = c.world.CreateObject("Doll", c.built.map);
    root->transform().SetPosition({0, 0, DOLL_Z});
    root->transform().SetEulerAngles({0, 180, 0}); // facing the field
    Carve(root, {0, 1, 0}, {3.4f, 2, 3.4f});
    auto* doll = root->AddComponent<Detector>();
    doll->meshRenderer = BuildBody(c, root);
    doll->dollHead = BuildHead(c, root);
    BuildGuards(c, *doll);
    BuildLamps(c, *doll);
    doll->boxCheckCollider = BuildDetectionVolume(c);
    c.built.detector = doll;
}

} // namespace tenfold::redlight
