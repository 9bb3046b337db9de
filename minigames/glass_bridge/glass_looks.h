#pragma once
// The bridge's look, built from primitives: one shared material per name, and a helper that
// places a coloured shape under a parent.
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"

namespace tenfold::glass {

using Palette = engine::visual::MaterialPalette;

// A primitive with a shared material under `parent`, at a local position, scale and Euler angles.
engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material,
                          engine::Vector3 angles = {});

// A burst of `count` particles, stopped until played.
engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life);

} // namespace tenfold::glass
