#pragma once
// What the parts of the plate jumping scene builder share while they build.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"
#include "minigames/plate_jumping/jumping_game_textures.h"
#include "minigames/plate_jumping/jumping_scene.h"
#include "minigames/plate_jumping/picture_face.h"

namespace tenfold::jumping {

inline constexpr float PLATE_WIDTH = 7.2f; // of the 7.5 m spacing, a narrow seam between plates
inline constexpr float PLATE_THICKNESS = 0.6f;

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    // Kept by the plate and bot templates, which run after the build.
    std::shared_ptr<engine::visual::MaterialPalette> paint =
        std::make_shared<engine::visual::MaterialPalette>();
    JumpingScene built;

    std::shared_ptr<engine::visual::Material> Paint(const std::string& name, engine::Color color) {
        return (*paint)(name, color);
    }
};

// A coloured primitive under `parent`.
engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material,
                          engine::Vector3 euler = {});

// A particle burst (or a looping stream) under `parent`, stopped until played.
engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                      engine::Color color, int count, float speed, float size, float life,
                                      bool looping = false);

// A face holding every picture, drawn upright in its x-y plane and `size` metres across,
// facing its -z side; every picture is hidden until shown.
tenfold::PictureFace* BuildPictureFace(engine::visual::MaterialPalette& paint, engine::GameObject* parent,
                                       const std::vector<JumpingPicture>& pictures, float size);

void BuildArena(BuildContext& c);
void BuildPlatesAndScreens(BuildContext& c);
void BuildJumpers(BuildContext& c);
void BuildMatch(BuildContext& c);
void BuildCamera(BuildContext& c);

} // namespace tenfold::jumping
