/*
 * Builds the solid part of the marbles scene: the light, the yard, the stand and a board tiled
 * around nine square openings. BuildBoard makes the parent objects, lets BuildTop lay the wood and
 * rails, then runs BuildHole once per index for the cup floor, trigger, rim, black hole and lid.
 * What the game needs later is left in c.built. The hole and lid lists are filled in the same
 * pass, so equal positions in them mean the same opening, and that pairing has to survive any
 * change here.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "minigames/marbles/black_hole.h"
#include "minigames/marbles/marble_build.h"
#include "minigames/marbles/marble_hole.h"
#include "minigames/marbles/marble_names.h"

namespace tenfold::marbles {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

static engine::GameObject* Slab(BuildContext& c, engine::GameObject* parent, const char* name, float x0,
                                float x1, float z0, float z1, float y0, float y1, const char* paint,
                                Color color) {
    engine::GameObject* slab =
        Shape(parent, name, PrimitiveType::Box, {(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2},
              {x1 - x0, y1 - y0, z1 - z0}, c.paint(paint, color));
    slab->AddComponent<engine::physics::BoxCollider>();
    return slab;
}

// The board's top is cut by the holes: full strips between the rows, short pieces beside
// the openings within them.
static void BuildTop(BuildContext& c, engine::GameObject* board) {
    const float half = HOLE_SIZE / 2;
    const int ground = c.world.layers.NameToLayer(LAYER_GROUND);
    constexpr Color WOOD = Color::Hex(0x9C6644);
    // The cuts must run from near to far, since each neighbouring pair bounds one band. With the
    // first row centred at 3.2 they begin 1.4, 2.8, 3.6, so band 0 is solid wood and band 1 is the
    // first row of holes.
    std::vector<float> zCuts{BOARD_NEAR_Z};
    for (int row = 0; row < 3; ++row) {
        // Holes are numbered three to a row, so row * 3 is the first of its row, and its z serves
        // the whole row.
        const float z = HoleCentre(row * 3).z;
        zCuts.push_back(z - half);
        zCuts.push_back(z + half);
    }
    zCuts.push_back(BOARD_FAR_Z);
    // Read in pairs, each pair is the start and end of one wooden piece: -2.2 to -1.45, -0.65 to
    // -0.4, 0.4 to 0.65 and 1.45 to 2.2. The gaps between the pairs are the three openings, each
    // 0.8 wide.
    const float xCuts[] = {-BOARD_HALF_WIDTH,   -HOLE_SPACING - half, -HOLE_SPACING + half, -half, half,
                           HOLE_SPACING - half, HOLE_SPACING + half,  BOARD_HALF_WIDTH};
    for (std::size_t band = 0; band + 1 < zCuts.size(); ++band) {
        const bool holeRow = band % 2 == 1;
        if (!holeRow) {
            Slab(c, board, "Strip", -BOARD_HALF_WIDTH, BOARD_HALF_WIDTH, zCuts[band], zCuts[band + 1],
                 -HOLE_DEPTH, 0, "Wood", WOOD)
                ->SetLayer(ground);
            continue;
        }
        for (std::size_t i = 0; i + 1 < std::size(xCuts); i += 2)
            Slab(c, board, "Piece", xCuts[i], xCuts[i + 1], zCuts[band], zCuts[band + 1], -HOLE_DEPTH, 0,
                 "Wood", WOOD)
                ->SetLayer(ground);
    }
    // Low rails keep the marbles on the board.
    constexpr Color RAIL = Color::Hex(0x5E3A1E);
    const float w = BOARD_HALF_WIDTH;
    // The rails stand 0.25 above the top, just over a marble's 0.24 diameter. The side rails and
    // the back rail overlap at the far corners so no gap is left, and the near edge stays open for
    // the throw.
    Slab(c, board, "RailLeft", -w - 0.2f, -w, BOARD_NEAR_Z, BOARD_FAR_Z + 0.2f, -HOLE_DEPTH, 0.25f, "Rail",
         RAIL);
    Slab(c, board, "RailRight", w, w + 0.2f, BOARD_NEAR_Z, BOARD_FAR_Z + 0.2f, -HOLE_DEPTH, 0.25f, "Rail",
         RAIL);
    Slab(c, board, "RailBack", -w - 0.2f, w + 0.2f, BOARD_FAR_Z, BOARD_FAR_Z + 0.2f, -HOLE_DEPTH, 0.25f,
         "Rail", RAIL);
}

// The pull volume and its swirl hang under the hole object, so closing the hole hides them too.
// The radius of 1 reaches well past the opening, whose half width is 0.4. It starts inactive until
// it is switched on.
static BlackHole* BuildBlackHole(BuildContext& c, engine::GameObject* hole) {
    engine::GameObject* pull = c.world.CreateObject("BlackHole", hole);
    auto* volume = pull->AddComponent<engine::physics::SphereCollider>();
    volume->isTrigger = true;
    volume->radius = 1.0f;
    Shape(pull, "Swirl", PrimitiveType::Cylinder, {0, 0.01f, 0}, {1.6f, 0.005f, 1.6f},
          c.paint("Swirl", Color{0.45f, 0.2f, 0.75f, 0.45f}));
    auto* black = pull->AddComponent<BlackHole>();
    pull->SetActive(false);
    return black;
}

// The parts of an opening sit under different parents because they switch separately: the floor
// stays, while the hole object and the lid are shown in turn.
static void BuildHole(BuildContext& c, engine::GameObject* holes, engine::GameObject* lids, int index) {
    const Vector3 at = HoleCentre(index);
    const int ground = c.world.layers.NameToLayer(LAYER_GROUND);
    // The cup's floor is part of the board; the hole object is what opens and closes.
    engine::GameObject* floor =
        Shape(holes, "CupFloor", PrimitiveType::Box, at + Vector3{0, -HOLE_DEPTH - 0.05f, 0},
              {HOLE_SIZE + 0.1f, 0.1f, HOLE_SIZE + 0.1f}, c.paint("Cup", Color::Hex(0x1B120C)));
    floor->AddComponent<engine::physics::BoxCollider>();
    floor->SetLayer(ground);

    engine::GameObject* hole = c.world.CreateObject("Hole" + std::to_string(index), holes);
    hole->transform().SetPosition(at);
    auto* box = hole->AddComponent<engine::physics::BoxCollider>();
    box->isTrigger = true;
    // The centre is at -0.17 and the height is 0.26, so the trigger runs from the cup floor at
    // -0.30 up to -0.04. A marble rolling across the top at height 0 therefore passes above it.
    box->center = {0, -HOLE_DEPTH / 2 - 0.02f, 0};
    box->size = {HOLE_SIZE - 0.04f, HOLE_DEPTH - 0.04f, HOLE_SIZE - 0.04f};
    // A bright rim marks an open hole.
    auto rim = c.paint("Rim", Color::Hex(0xFFD166));
    // The strips are 0.08 wide and centred 0.44 out, so they cover 0.40 to 0.48 and their inner
    // edge meets the opening. The near and far ones are longer to fill the corners.
    const float half = HOLE_SIZE / 2 + 0.04f;
    Shape(hole, "RimNear", PrimitiveType::Box, {0, 0.005f, -half}, {HOLE_SIZE + 0.16f, 0.01f, 0.08f}, rim);
    Shape(hole, "RimFar", PrimitiveType::Box, {0, 0.005f, half}, {HOLE_SIZE + 0.16f, 0.01f, 0.08f}, rim);
    Shape(hole, "RimLeft", PrimitiveType::Box, {-half, 0.005f, 0}, {0.08f, 0.01f, HOLE_SIZE}, rim);
    Shape(hole, "RimRight", PrimitiveType::Box, {half, 0.005f, 0}, {0.08f, 0.01f, HOLE_SIZE}, rim);
    auto* marbleHole = hole->AddComponent<MarbleHole>();
    marbleHole->blackHole = BuildBlackHole(c, hole);
    c.built.holes.push_back(marbleHole);

    // Centred at -0.03 with a height of 0.06, the lid's upper face is level with the board, so a
    // marble rolls over a closed hole as over wood.
    engine::GameObject* lid = Shape(lids, "Lid", PrimitiveType::Box, at + Vector3{0, -0.03f, 0},
                                    {HOLE_SIZE, 0.06f, HOLE_SIZE}, c.paint("Lid", Color::Hex(0x8D6E63)));
    lid->AddComponent<engine::physics::BoxCollider>();
    lid->SetLayer(ground);
    lid->SetActive(false);
    c.built.lids.push_back(lid);
}

void BuildBoard(BuildContext& c) {
    engine::World& world = c.world;
    engine::GameObject* sun = world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55, -25, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 0.95f;
    light->shadows = engine::visual::LightShadows::Soft;

    engine::GameObject* map = world.CreateObject("Map");
    c.built.map = map;
    // The yard around the board; it also catches whatever leaves the board.
    Slab(c, map, "Ground", -12, 12, -8, 20, -1.5f, -0.6f, "Grass", Color::Hex(0x6A994E))
        ->SetLayer(world.layers.NameToLayer(LAYER_GROUND));
    // The stand rests on the yard at -0.6 and ends level with the board's top, against its near
    // edge.
    Slab(c, map, "Stand", -1.2f, 1.2f, -1.6f, BOARD_NEAR_Z, -0.6f, 0, "Stand", Color::Hex(0xD9B38C));

    engine::GameObject* board = world.CreateObject("Board", map);
    c.built.board = board;
    BuildTop(c, board);
    // Holes and lids are siblings, so a lid can show while its hole is inactive.
    engine::GameObject* holes = world.CreateObject("Holes", board);
    engine::GameObject* lids = world.CreateObject("Lids", board);
    for (int i = 0; i < MARBLE_HOLES; ++i) BuildHole(c, holes, lids, i);
}

} // namespace tenfold::marbles
