/*
 * Lays out the glass bridge: a turned and scaled frame with its end platform, and the templates
 * from which rows, their steel and the light lanes are made. BuildBridge creates the parents and
 * the builder component, then stores the templates in the builder; a template does its work later,
 * when it is called with a row object. Glass and steel take their widths and column positions from
 * the same helpers, so they stay lined up. The shard and step layers must be defined before
 * BuildBridge looks them up.
 */
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "minigames/glass_bridge/glass_box.h"
#include "minigames/glass_bridge/glass_build.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_game_level_controller.h"
#include "shell/pre_consts.h"

namespace tenfold::glass {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;
using MaterialPtr = std::shared_ptr<engine::visual::Material>;

static constexpr float PANEL_DEPTH = 3.2f; // world metres along the bridge
static constexpr float PANEL_THICKNESS = 0.1f;
static constexpr int SHARDS_ACROSS = 2;
static constexpr int SHARDS_ALONG = 3;
// Taken off each shard's width and depth, so neighbours stand 0.05 apart and the panel's outer
// edge draws in by 0.025.
static constexpr float SHARD_GAP = 0.05f;
// Where the jumper counts as on a panel: round its middle, tall enough for the higher second
// jump of a double step, narrow enough that a jump across the gap touches only its target.
static constexpr Vector3 STEP_SIZE{2.2f, 1.4f, 2.2f};
// With a height of 1.4 the volume runs from 0.4 below the panel's origin to 1.0 above it.
static constexpr float STEP_CENTRE_Y = 0.3f;

static float PanelWidth(int columns) {
    return columns == 3 ? 3.3f : 3.0f;
}

// Any count other than 3 reads the two-column table, so `column` must stay below `columns`.
static float ColumnX(int columns, int column) {
    return columns == 3 ? TRIPLE_X[column] : COUPLE_X[column];
}

// Half the bridge's width in world metres, from the middle to the outer edge of a side panel.
static float HalfWidth(int columns) {
    // Takes the last column as the outermost one, which needs tables that run upwards and lie
    // evenly about 0.
    return ColumnX(columns, columns - 1) + PanelWidth(columns) / 2;
}

// The panel object carries the trigger and the break tag, while the visible glass is its shard
// children on a layer of their own.
static void BuildPanel(engine::GameObject& row, int columns, int column, const MaterialPtr& glassLook,
                       int shardLayer, int stepLayer) {
    engine::World& world = row.world();
    engine::GameObject* panel = world.CreateObject("Glass" + std::to_string(column), &row);
    // The frame is turned to face the start, so world x runs against its local x.
    panel->transform().SetLocalPosition({-Local(ColumnX(columns, column)), 0, 0});
    panel->SetTag(PreConsts::TAG_BREAK);
    panel->SetLayer(stepLayer);
    auto* step = panel->AddComponent<engine::physics::BoxCollider>();
    step->isTrigger = true;
    step->center = {0, Local(STEP_CENTRE_Y), 0};
    step->size = {Local(STEP_SIZE.x), Local(STEP_SIZE.y), Local(STEP_SIZE.z)};

    const float width = PanelWidth(columns) / SHARDS_ACROSS;
    const float depth = PANEL_DEPTH / SHARDS_ALONG;
    for (int a = 0; a < SHARDS_ACROSS; ++a)
        for (int b = 0; b < SHARDS_ALONG; ++b) {
            // Shard centres lie evenly about the panel's middle. With two columns a shard cell is
            // 3.0 / 2 = 1.5 wide, which puts the centres at -0.75 and 0.75; along the bridge they
            // fall at about -1.07, 0 and 1.07.
            const float x = (static_cast<float>(a) + 0.5f) * width - PanelWidth(columns) / 2;
            const float z = (static_cast<float>(b) + 0.5f) * depth - PANEL_DEPTH / 2;
            // The centre sits half a thickness down, so the glass's upper face is level with the
            // panel's origin.
            engine::GameObject* shard = Shape(
                panel, "Shard", PrimitiveType::Box, {Local(x), -Local(PANEL_THICKNESS / 2), Local(z)},
                {Local(width - SHARD_GAP), Local(PANEL_THICKNESS), Local(depth - SHARD_GAP)}, glassLook);
            shard->SetLayer(shardLayer);
            shard->AddComponent<engine::physics::BoxCollider>();
            auto* body = shard->AddComponent<engine::physics::Rigidbody>();
            // A kinematic body is not moved by forces, so the shards hang in place as one panel
            // while this flag is set.
            body->isKinematic = true;
            body->useGravity = false;
            body->mass = 1.0f;
        }
}

static engine::Template RowTemplate(int columns, MaterialPtr glassLook, int shardLayer, int stepLayer) {
    // Captures by value, so the template keeps its own hold on the material after BuildBridge has
    // returned.
    return [=](engine::GameObject& row) {
        CoupleGlass* glass = columns == 3 ? row.AddComponent<TripleGlass>() : row.AddComponent<CoupleGlass>();
        for (int column = 0; column < columns; ++column) {
            BuildPanel(row, columns, column, glassLook, shardLayer, stepLayer);
            // Child number `column` is the panel just built only if the row had no children
            // beforehand; an extra child ahead of the panels would shift the list.
            glass->glassBoxes.glass.emplace_back(
                &row.transform().GetChild(static_cast<std::size_t>(column))->gameObject());
        }
    };
}

// The steel under a row: a beam under each edge, a rail on each side to the next row, a lamp
// at each corner.
static engine::Template LightTemplate(int columns, MaterialPtr steel, MaterialPtr lamp) {
    return [=](engine::GameObject& row) {
        // The rails' centre line runs 0.25 outside the glass. A rail is 0.22 wide, which leaves
        // 0.14 clear between it and the panel.
        const float half = HalfWidth(columns) + 0.25f;
        for (float edge : {-1.0f, 1.0f})
            Shape(&row, "Beam", PrimitiveType::Box, {0, -Local(0.3f), edge * Local(PANEL_DEPTH / 2 + 0.1f)},
                  {Local(2 * half + 0.4f), Local(0.25f), Local(0.25f)}, steel);
        for (float side : {-1.0f, 1.0f}) {
            // Starts at the row's own middle and reaches one JUMP_Z towards negative local z,
            // which is forward in the world because the frame is turned round.
            Shape(&row, "Rail", PrimitiveType::Box, {side * Local(half), -Local(0.2f), -Local(JUMP_Z / 2)},
                  {Local(0.22f), Local(0.3f), Local(JUMP_Z)}, steel);
            Shape(&row, "Lamp", PrimitiveType::Sphere, {side * Local(half), Local(0.15f), 0},
                  {Local(0.35f), Local(0.35f), Local(0.35f)}, lamp);
        }
    };
}

// A lane of light on the start platform in front of each column.
static engine::Template RayTemplate(MaterialPtr light) {
    // These sizes skip Local because the lanes hang under the Rays parent, outside the frame. Its
    // scale of about 1.45 makes a lane some 0.65 wide and 2.03 long.
    return [=](engine::GameObject& ray) {
        Shape(&ray, "Beam", PrimitiveType::Box, {0, 0.01f, 0}, {0.45f, 0.02f, 1.4f}, light);
    };
}

static void BuildEndPlatform(BuildContext& c, engine::GameObject* frame) {
    engine::GameObject* end = c.world.CreateObject("End", frame);
    // The frame already stands at BRIDGE_Y, so only the difference is set, and the platform's top
    // ends up at GOAL_Y in the world.
    end->transform().SetLocalPosition({0, Local(GOAL_Y - BRIDGE_Y), END_LOCAL_Z});
    auto top = c.paint("Landing", Color::Hex(0xF2A7B8));
    auto stone = c.paint("Tower", Color::Hex(0x3B3560));
    Shape(end, "EndPlatform", PrimitiveType::Box, {0, -Local(0.4f), 0}, {Local(13), Local(0.8f), Local(5)},
          top);
    // The platform is 0.8 thick, so a tower of the remaining height reaches from its underside
    // down to world height 0.
    const float towerHeight = GOAL_Y - 0.8f;
    Shape(end, "EndTower", PrimitiveType::Box, {0, -Local(0.8f + towerHeight / 2), -Local(1.5f)},
          {Local(7), Local(towerHeight), Local(6)}, stone);
    auto post = c.paint("GoalPost", Color::Hex(0xFFFFFF));
    for (float side : {-1.0f, 1.0f})
        Shape(end, "GoalPost", PrimitiveType::Cylinder, {side * Local(5), Local(2), 0},
              {Local(0.35f), Local(2), Local(0.35f)}, post);
    // Half of 10.6 is 5.3, so the banner reaches 0.3 past the middle of each post.
    Shape(end, "GoalBanner", PrimitiveType::Box, {0, Local(4.2f), 0},
          {Local(10.6f), Local(0.9f), Local(0.2f)}, c.paint("GoalBanner", Color::Hex(0x2EC4B6)));
    // Written through the builder, so c.built.builder must be set before this function is called.
    c.built.builder->endTf = end;
}

void BuildBridge(BuildContext& c) {
    engine::World& world = c.world;
    const int shardLayer = world.layers.NameToLayer(LAYER_SHARDS);
    const int stepLayer = world.layers.NameToLayer(LAYER_STEPS);

    engine::GameObject* frame = world.CreateObject("Bridge");
    frame->transform().SetPosition({0, BRIDGE_Y, FRAME_Z});
    frame->transform().SetEulerAngles({0, 180, 0});
    frame->transform().SetLocalScale(Vector3::One() * FRAME_SCALE);
    c.built.frame = frame;
    engine::GameObject* rows = world.CreateObject("Glass", frame);
    engine::GameObject* lights = world.CreateObject("Lights", frame);
    // Ray positions are spaced 2.76 apart from -1.38; this parent lays them on the columns.
    engine::GameObject* rays = world.CreateObject("Rays");
    // Stretches a spacing of 2.76 to 4 metres. With the parent's x at -1.38 * 4 / 2.76 = -2, a ray
    // at local x -1.38 lands at world -4 and one at 1.38 lands at 0.
    const float rayScale = 4.0f / 2.76f;
    // The last term cancels a local z of -10.8, so a ray placed there comes out at START_Z - 0.3.
    rays->transform().SetPosition({-1.38f * rayScale, BRIDGE_Y, START_Z - 0.3f + 10.8f * rayScale});
    rays->transform().SetLocalScale(Vector3::One() * rayScale);

    engine::GameObject* holder = world.CreateObject("GlassController");
    auto* builder = holder->AddComponent<GlassGameLevelController>();
    c.built.builder = builder;
    builder->glassParent = rows;
    builder->lightParent = lights;
    builder->rayParent = rays;
    auto glassLook = c.paint("GlassDefault", Color::Hex(0xB8F0FF, 0.6f));
    auto green = c.paint("GlassGreen", Color::Hex(0x1EFF50));
    auto steel = c.paint("Steel", Color::Hex(0x4A4E69));
    auto lamp = c.paint("Lamp", Color::Hex(0xFFD166));
    builder->coupleGlass = RowTemplate(2, glassLook, shardLayer, stepLayer);
    builder->tripleGlass = RowTemplate(3, glassLook, shardLayer, stepLayer);
    builder->lightCouple = LightTemplate(2, steel, lamp);
    builder->lightTriple = LightTemplate(3, steel, lamp);
    builder->ray = RayTemplate(c.paint("Ray", Color::Hex(0xFFE066, 0.8f)));
    BuildEndPlatform(c, frame);

    auto* bridge = holder->AddComponent<glassCntrl>();
    bridge->glassController = builder;
    // The same material the row templates put on the shards, so going back to the default look
    // matches freshly built glass.
    bridge->materialDefault = glassLook;
    bridge->materialGreen = green;
    c.built.bridge = bridge;
}

} // namespace tenfold::glass
