/*
 * Builds the static surroundings of the match, the floating screens and the recipe for a plate.
 * The arena comes first because it creates the map root that everything else hangs under. Screens
 * are built at once, while plates are only described by a template handed to the plates manager,
 * which gets the palette and picture list it needs to run later. Plates and screens draw from the
 * same picture list, and both start with their pictures hidden.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/world.h"
#include "engine/visual/light.h"
#include "minigames/plate_jumping/jumping_build.h"
#include "minigames/plate_jumping/jumping_game_textures.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "minigames/plate_jumping/plates_manager.h"
#include "minigames/plate_jumping/screen_controller.h"

namespace tenfold::jumping {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

// Smaller than the 4 m glass behind it, which leaves a 0.4 m border on each side.
static constexpr float SCREEN_PICTURE = 3.2f; // metres across

void BuildArena(BuildContext& c) {
    engine::GameObject* sun = c.world.CreateObject("Sun");
    sun->transform().SetEulerAngles({55, -30, 0});
    auto* light = sun->AddComponent<engine::visual::Light>();
    light->intensity = 1.0f;
    light->shadows = engine::visual::LightShadows::Soft;

    // BuildPlatesAndScreens parents to this object, so it must exist before that runs. The
    // autopilot also looks it up by this name.
    c.built.map = c.world.CreateObject("Map");
    // The drop: a dark pit floor far below the plates, with pillars rising out of the gloom.
    engine::GameObject* pit = Shape(c.built.map, "Pit", PrimitiveType::Box, {0, -24, 0}, {140, 2, 140},
                                    c.Paint("Pit", Color::Hex(0x1B263B)));
    (void)pit;
    for (int i = 0; i < 8; ++i) {
        // Gives 22.5, 67.5, 112.5 and so on, which skips 0, 90 and 270 degrees, the directions the
        // screens' yaws are made for.
        const float angle = 22.5f + static_cast<float>(i) * 45.0f; // none straight behind a screen
        const Vector3 at = engine::Quaternion::Euler(0, angle, 0) * Vector3{0, -12, 34};
        Shape(c.built.map, "Pillar", PrimitiveType::Cylinder, at, {3, 12, 3},
              c.Paint("Pillar", Color::Hex(0x415A77)));
        Shape(c.built.map, "Lamp", PrimitiveType::Sphere, at + Vector3{0, 12.6f, 0}, {1.6f, 1.6f, 1.6f},
              c.Paint("Lamp", Color::Hex(0xFFD166)));
    }
}

// The plate template: a slab on "Ground" whose top is at the plate's height, and the
// picture holder lying on it.
static void PlateTemplate(const std::shared_ptr<engine::visual::MaterialPalette>& paint,
                          const std::vector<JumpingPicture>& pictures, engine::GameObject& go) {
    engine::World& world = go.world();
    go.SetLayer(world.layers.NameToLayer(LAYER_GROUND));
    auto* collider = go.AddComponent<engine::physics::BoxCollider>();
    // The centre sits half a thickness down, so the slab spans -0.6 to 0 and the object's own
    // origin is the surface jumpers stand on. The visible slab below uses the same numbers and
    // must change together with the collider.
    collider->center = {0, -PLATE_THICKNESS / 2, 0};
    collider->size = {PLATE_WIDTH, PLATE_THICKNESS, PLATE_WIDTH};
    Shape(&go, "Slab", PrimitiveType::Box, {0, -PLATE_THICKNESS / 2, 0},
          {PLATE_WIDTH, PLATE_THICKNESS, PLATE_WIDTH}, (*paint)("Plate", Color::Hex(0xE9ECEF)));
    // Spans -0.7 to -0.6, directly under the slab, and juts out 0.05 m on each side. At 7.3 m wide
    // it still clears its neighbour at the 7.5 m spacing.
    Shape(&go, "Rim", PrimitiveType::Box, {0, -PLATE_THICKNESS - 0.05f, 0},
          {PLATE_WIDTH + 0.1f, 0.1f, PLATE_WIDTH + 0.1f}, (*paint)("PlateRim", Color::Hex(0x6C757D)));
    engine::GameObject* container = world.CreateObject(PLATE_CONTAINER, &go);
    // Lifted off the slab so that the picture does not share a plane with its top.
    container->transform().SetLocalPosition({0, 0.1f, 0});
    container->transform().SetLocalEulerAngles({90, 0, 0}); // the face lies on the plate, its top up
    PictureFace* face = BuildPictureFace(*paint, container, pictures, 4.6f);
    auto* plate = go.AddComponent<Plate>();
    plate->container = container;
    plate->spriteRenderer = face;
    // Hidden until a flash or result turns it on; the autopilot reads a plate's picture only while
    // this holder is active.
    container->SetActive(false);
}

static ScreenController* BuildScreen(BuildContext& c, engine::GameObject* parent, int index,
                                     const std::vector<JumpingPicture>& pictures) {
    engine::GameObject* go = c.world.CreateObject(SCREEN, parent);
    auto* screen = go->AddComponent<ScreenController>();
    // Hung where the match's level puts it; it faces the grid's centre.
    engine::GameObject* body = c.world.CreateObject("Body", go);
    // The body's front is its -z side. Yaw 0 therefore suits a screen on the far +z side, 90 one
    // on the +x side and -90 one on the -x side.
    const float yaw = index == 0 ? 0.0f : (index == 1 ? 90.0f : -90.0f);
    body->transform().SetLocalEulerAngles({0, yaw, 0});
    Shape(body, "Frame", PrimitiveType::Box, {0, 0, 0.15f}, {4.4f, 4.4f, 0.3f},
          c.Paint("Frame", Color::Hex(0x343A40)));
    Shape(body, "Hub", PrimitiveType::Cylinder, {0, 2.45f, 0.15f}, {0.3f, 0.25f, 0.3f},
          c.Paint("Hub", Color::Hex(0x495057)));
    // The screen keeps the mounts rather than the blades, so turning a mount carries its blade
    // round with it.
    for (float side : {-1.0f, 1.0f}) {
        engine::GameObject* mount = c.world.CreateObject(side < 0 ? "leftPropeller" : "rightPropeller", body);
        mount->transform().SetLocalPosition({side * 1.9f, 2.6f, 0.15f});
        Shape(mount, "Blade", PrimitiveType::Box, {0, 0, 0}, {2.0f, 0.25f, 0.06f},
              c.Paint("Blade", Color::Hex(0xADB5BD)));
        (side < 0 ? screen->leftPropeller : screen->rightPropeller) = mount;
    }
    engine::GameObject* faceParent = c.world.CreateObject(SCREEN_FACE, body);
    Shape(faceParent, "Glass", PrimitiveType::Box, {0, 0, -0.02f}, {4.0f, 4.0f, 0.05f},
          c.Paint("ScreenGlass", Color::Hex(0xF8F9FA)));
    engine::GameObject* front = c.world.CreateObject("Front", faceParent);
    // The glass reaches forward to z = -0.045, so the picture at -0.06 lies just in front of it.
    // The names Body and Front are part of the path by which the autopilot finds the picture.
    front->transform().SetLocalPosition({0, 0, -0.06f});
    screen->spriteRenderer = BuildPictureFace(*c.paint, front, pictures, SCREEN_PICTURE);
    screen->spriteRendererParent = faceParent;
    // Switches glass and picture off together, while the frame and propellers stay visible.
    faceParent->SetActive(false);
    return screen;
}

void BuildPlatesAndScreens(BuildContext& c) {
    engine::GameObject* texturesObject = c.world.CreateObject("JumpingGameTextures", c.built.map);
    c.built.textures = texturesObject->AddComponent<JumpingGameTextures>();
    // A copy taken right after the component is added, so the list has to be filled by then; later
    // changes to the component do not reach the plates or screens.
    const std::vector<JumpingPicture> pictures = c.built.textures->jumpingGameSpriteTextures;

    engine::GameObject* platesObject = c.world.CreateObject("PlatesManager", c.built.map);
    c.built.plates = platesObject->AddComponent<PlatesManager>();
    // The template outlives this build, so it captures the shared palette and its own picture list
    // by value and must not hold a reference to the context.
    c.built.plates->plateTemplate = [paint = c.paint, pictures](engine::GameObject& go) {
        PlateTemplate(paint, pictures, go);
    };
    for (int i = 0; i < 3; ++i) c.built.screens.push_back(BuildScreen(c, c.built.map, i, pictures));
}

} // namespace tenfold::jumping
