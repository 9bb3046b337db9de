#pragma once
// What the parts of the marbles scene builder share while they build: the board's
// measures, the materials, and the pieces made so far.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"
#include "minigames/marbles/marble_scene.h"

namespace tenfold::marbles {

inline constexpr float MARBLE_RADIUS = 0.12f;
inline constexpr float HOLE_SIZE = 0.8f;     // the square opening
inline constexpr float HOLE_DEPTH = 0.3f;    // the board's thickness: a cup deeper than a marble
inline constexpr float HOLE_SPACING = 1.05f; // between hole centres, across and along
inline constexpr float HOLE_ROW_Z = 3.2f;    // the nearest row
inline constexpr float BOARD_HALF_WIDTH = 2.2f;
inline constexpr float BOARD_NEAR_Z = 1.4f;
inline constexpr float BOARD_FAR_Z = 6.6f;
inline constexpr engine::Vector3 SPAWN_POSITION{0, 1.6f, 0.3f}; // the thrower's hand

// The centre of hole `index` (0..8) on the board's top, row by row from the thrower.
engine::Vector3 HoleCentre(int index);

using Palette = engine::visual::MaterialPalette;

struct BuildContext {
    engine::Scene& scene;
    engine::World& world;
    Palette paint;
    MarblesScene built;
};

// A primitive with a shared material under `parent`, at a local position and scale.
engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material);
// A burst of `count` particles, stopped until played.
engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life);

void BuildBoard(BuildContext& c);
void BuildMarbles(BuildContext& c);
void BuildThrower(BuildContext& c);
void BuildGuard(BuildContext& c);
void BuildCamera(BuildContext& c);

} // namespace tenfold::marbles
