#pragma once
// The paper scene's look, built from primitives: one shared material per colour, and small
// helpers that place a coloured shape or a particle burst under a parent.
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"

namespace tenfold::paper {

// The same name gives the same material, so renderers share it.
using Paints = engine::visual::MaterialPalette;

// A primitive at a local position, scale and rotation (degrees) under `parent`.
engine::GameObject* Solid(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& material,
                          engine::Vector3 euler = {});

// A burst of `count` particles, stopped until played; `looping` keeps it going until stopped.
engine::visual::ParticleSystem* Sparks(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                       engine::Color color, int count, float speed, bool looping = false);

} // namespace tenfold::paper
