#pragma once
// The scene's look, built from primitives: one shared material per colour, and small
// helpers that place a coloured shape under a parent.
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"

namespace tenfold::redlight {

using Palette = engine::visual::MaterialPalette;
using Placement = engine::visual::Placement;

// A primitive with a shared material under `parent`.
engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          const Placement& at, const std::shared_ptr<engine::visual::Material>& material);

// A burst of `count` particles, stopped until played.
engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life);

// Short generated sounds the clip table has no entry for.
engine::audio::ClipPtr TickingClip(const std::string& name, float seconds, float ticksPerSecond);
engine::audio::ClipPtr BlastClip(const std::string& name);

} // namespace tenfold::redlight
