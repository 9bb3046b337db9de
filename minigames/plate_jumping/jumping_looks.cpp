/*
 * Supplies the shapes, particle bursts and picture faces the level's builders draw with. A picture
 * face is built with all its pictures at once, each under a child of its own and hidden, so that
 * changing the picture later only switches children on and off and creates nothing.
 */
#include "engine/scene/world.h"
#include "minigames/plate_jumping/jumping_build.h"
#include "minigames/plate_jumping/jumping_names.h"
#include "minigames/plate_jumping/picture_face.h"

namespace tenfold::jumping {

using engine::Vector3;
using engine::visual::PrimitiveType;

engine::GameObject* Shape(engine::GameObject* parent, const char* name, PrimitiveType type, Vector3 at,
                          Vector3 size, const std::shared_ptr<engine::visual::Material>& material,
                          Vector3 euler) {
    return engine::visual::PlacePrimitive(parent, name, type, {at, size, euler}, material);
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, Vector3 at,
                                      engine::Color color, int count, float speed, float size, float life,
                                      bool looping) {
    return engine::visual::CreateParticles(parent, name, at,
                                           {.color = color,
                                            .count = count,
                                            .speed = speed,
                                            .size = size,
                                            .life = life,
                                            .cone = 60,
                                            .looping = looping,
                                            .euler = {-90, 0, 0}});
}

// One picture in the face's x-y plane, `s` metres across, a little proud of the face.
static void DrawPicture(engine::visual::MaterialPalette& paint, engine::GameObject* go, int index, float s,
                        const std::shared_ptr<engine::visual::Material>& m) {
    constexpr float T = 0.12f; // thickness
    // Half the thickness towards negative z: a box then spans -0.12 to 0, its back on the face and
    // its front standing out.
    const float z = -T / 2;
    switch (index) {
    case 0: // a disc
        // A quarter turn about x brings the cylinder's flat end round to the viewer.
        Shape(go, "Disc", PrimitiveType::Cylinder, {0, 0, z}, {s, T / 2, s}, m, {90, 0, 0});
        break;
    case 1: // a square
        Shape(go, "Block", PrimitiveType::Box, {0, 0, z}, {s * 0.8f, s * 0.8f, T}, m);
        break;
    case 2: // a diamond
        // The side is shorter than the square's because the diagonal counts here: 0.68 times 1.41
        // is about 0.96, so the turned box stays within `s`.
        Shape(go, "Block", PrimitiveType::Box, {0, 0, z}, {s * 0.68f, s * 0.68f, T}, m, {0, 0, 45});
        break;
    case 3: // a cross
        Shape(go, "Upright", PrimitiveType::Box, {0, 0, z}, {s * 0.3f, s, T}, m);
        Shape(go, "Beam", PrimitiveType::Box, {0, 0, z}, {s, s * 0.3f, T}, m);
        break;
    case 4: // a ring with a pale middle
        Shape(go, "Rim", PrimitiveType::Cylinder, {0, 0, z}, {s, T / 2, s}, m, {90, 0, 0});
        // Moved 0.02 further out than the rim, since two fronts at the same depth would flicker
        // through each other.
        Shape(go, "Hole", PrimitiveType::Cylinder, {0, 0, z - 0.02f}, {s * 0.5f, T / 2, s * 0.5f},
              paint("RingHole", engine::Color::Hex(0xF4F1DE)), {90, 0, 0});
        break;
    // Bars 0.2 wide at -0.33, 0 and 0.33 of `s` leave gaps of 0.13 between them. An index above 5
    // lands here too, so a seventh picture would look like the sixth in shape.
    default: // three bars
        for (int b = -1; b <= 1; ++b)
            Shape(go, "Bar", PrimitiveType::Box, {static_cast<float>(b) * s * 0.33f, 0, z}, {s * 0.2f, s, T},
                  m);
        break;
    }
}

PictureFace* BuildPictureFace(engine::visual::MaterialPalette& paint, engine::GameObject* parent,
                              const std::vector<JumpingPicture>& pictures, float size) {
    engine::World& world = parent->world();
    engine::GameObject* faceObject = world.CreateObject(PICTURE, parent);
    auto* face = faceObject->AddComponent<PictureFace>();
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // The child's name is the key PictureFace::Show compares, so names in the list must differ
        // or two pictures would show together. The position in the list chooses the drawing, so
        // reordering the list changes which shape goes with which name.
        engine::GameObject* go = world.CreateObject(pictures[i].name, faceObject);
        DrawPicture(paint, go, static_cast<int>(i), size,
                    paint("Picture" + pictures[i].name, pictures[i].color));
        // Nothing shows until the first call to Show.
        go->SetActive(false);
    }
    return face;
}

} // namespace tenfold::jumping
