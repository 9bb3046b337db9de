/*
 * Builds the candy box with its tin, lid and one hidden sheet per shape, and gives the guard the
 * handles he needs to slide it in, open it and carve. Much of the contract with candySoilder is
 * child order, not names: he takes the box's first two children as body and lid, and a sheet's
 * second child as the fragments to remove. Tags on the cells tell him whether a touch breaks a
 * fragment off or cracks the shape.
 */
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/visual/particle_system.h"
#include "minigames/candy_carving/candy_build.h"
#include "minigames/candy_carving/candy_names.h"
#include "minigames/candy_carving/candy_shapes.h"
#include "minigames/candy_carving/candy_soilder.h"
#include "shell/pre_consts.h"

namespace tenfold::candy {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static constexpr Color CANDY = Color::Hex(0xE9B44C);
static constexpr Color PRESSED = Color::Hex(0x9C5B16); // the shape reads darker, pressed in
static constexpr Color LICKED = Color::Hex(0xF6D98B);
static constexpr float PIECE_GAP = 0.01f; // so each fragment shows its own edges
static constexpr float THICKNESS = 0.06f;

// One cell of the sheet: a kinematic candy block with its own crack sound.
static engine::GameObject* Cell(BuildContext& c, engine::GameObject* group, int index,
                                const SheetCell& cell) {
    // Cells stand 0.2 m apart but are 0.19 m wide, which leaves the visible gap.
    const float size = CELL - PIECE_GAP;
    // The layout is flat, so its y becomes z in the box and the height is the same for the whole
    // sheet.
    engine::GameObject* go = engine::visual::PlacePrimitive(
        group, (cell.inside ? "inside" : "piece") + std::to_string(index), PrimitiveType::Box,
        {{cell.position.x, SHEET_HEIGHT, cell.position.y}, {size, THICKNESS, size}},
        c.paint(cell.inside ? "Pressed" : "Candy", cell.inside ? PRESSED : CANDY));
    // candySoilder::Carve acts on this tag alone: an extra cell breaks off, an inside cell loses
    // the level.
    go->SetTag(cell.inside ? PreConsts::TAG_INSIDE : PreConsts::TAG_EXTRA);
    auto* body = go->AddComponent<engine::physics::Rigidbody>();
    // Held still until BreakOff or Crack hands the block to physics; with gravity on from the
    // start the sheet would fall apart before it was touched.
    body->isKinematic = true;
    body->useGravity = false;
    body->mass = 0.05f;
    go->AddComponent<engine::physics::BoxCollider>();
    go->AddComponent<engine::audio::AudioSource>()->SetClip(cell.inside ? SOUND_SHAPE : SOUND_CRACK);
    return go;
}

static void BuildShape(BuildContext& c, engine::GameObject* shapes, const CandyShape& shape) {
    engine::GameObject* root = c.world.CreateObject(std::string(shape.name), shapes);
    // "Inside" must be created before "Pieces", because candySoilder::Init takes child 1 as the
    // group whose emptying wins the level.
    engine::GameObject* inside = c.world.CreateObject("Inside", root);
    engine::GameObject* pieces = c.world.CreateObject("Pieces", root);
    int cellIndex = 0;
    // One running index covers both groups, so a number is not reused within a sheet.
    for (const SheetCell& cell : SheetLayout(shape))
        Cell(c, cell.inside ? inside : pieces, cellIndex++, cell);
    root->SetActive(false); // until the box has arrived
}

void BuildBox(BuildContext& c) {
    candySoilder& guard = *c.guard;
    engine::GameObject* box = c.world.CreateObject("CandyBox");
    box->transform().SetPosition(BOX_START);
    guard.boxObj = box;
    auto tin = c.paint("Tin", Color::Hex(0xD62839));
    engine::GameObject* body = c.world.CreateObject("Body", box);
    engine::GameObject* floor = engine::visual::PlacePrimitive(body, "Floor", PrimitiveType::Box,
                                                               {{0, 0.05f, 0}, {3.8f, 0.1f, 3.8f}}, tin);
    floor->AddComponent<engine::physics::BoxCollider>();
    // Sides 0 and 1 run along x at z = -1.9 and 1.9; sides 2 and 3 run along z at x = -1.9 and
    // 1.9.
    for (int side = 0; side < 4; ++side) {
        const bool alongX = side < 2;
        const float sign = side % 2 == 0 ? -1.0f : 1.0f;
        engine::GameObject* wall = engine::visual::PlacePrimitive(
            body, "Wall", PrimitiveType::Box,
            {alongX ? Vector3{0, 0.25f, sign * 1.9f} : Vector3{sign * 1.9f, 0.25f, 0},
             alongX ? Vector3{3.8f, 0.3f, 0.1f} : Vector3{0.1f, 0.3f, 3.8f}},
            tin);
        wall->AddComponent<engine::physics::BoxCollider>();
    }
    // Must stay the second child, right after "Body": MoveBox lifts child 1 and measures from
    // child 0.
    engine::GameObject* lid = c.world.CreateObject("Lid", box);
    engine::visual::PlacePrimitive(lid, "Top", PrimitiveType::Box, {{0, 0.45f, 0}, {3.9f, 0.08f, 3.9f}}, tin);
    engine::visual::PlacePrimitive(lid, "Badge", PrimitiveType::Cylinder, {{0, 0.5f, 0}, {1.2f, 0.02f, 1.2f}},
                                   c.paint("Badge", Color::Hex(0xFFF3B0)));

    engine::GameObject* shapes = c.world.CreateObject("Shapes", box);
    guard.objectsParent = shapes;
    // Sheets are added in the order of CandyShapes, since the saved level number is used directly
    // as a child index.
    for (const CandyShape& shape : CandyShapes()) BuildShape(c, shapes, shape);

    // Left without a parent, like the box, so the local position MoveBox reads from it is in the
    // same space as the box's own.
    engine::GameObject* rest = c.world.CreateObject("posBox");
    rest->transform().SetPosition(BOX_REST);
    guard.posBox = rest;

    // The autopilot recognises licked candy by this material name.
    guard.lickedMaterial = c.paint("Licked", LICKED);
    engine::GameObject* effect = c.world.CreateObject("lickEffect", box);
    auto* particles = effect->AddComponent<engine::visual::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.2f;
    particles->rateOverTime = 0;
    particles->bursts = {{0, 6}};
    particles->startSpeed = 0.6f;
    particles->startSize = 0.08f;
    particles->startLifetime = 0.6f;
    particles->startColor = Color::Hex(0xFFFFFF);
    particles->maxParticles = 60;
    // A single emitter hops from fragment to fragment during the lick pass; world space leaves the
    // particles already released where they were.
    particles->simulationSpace = engine::visual::SimulationSpace::World;
    guard.lickEffect = particles;
}

} // namespace tenfold::candy
