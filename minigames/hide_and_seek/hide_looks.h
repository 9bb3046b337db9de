#pragma once
// The hide and seek scene's look, built from primitives: a placed shape, a particle effect,
// and the sounds of the catch that the game's clip table has no recipe for.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"

namespace tenfold::hide {

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& look, engine::Vector3 euler = {});

using Effect = engine::visual::ParticleLook;

// A particle effect under `parent`, stopped until played.
engine::visual::ParticleSystem* Particles(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                          const Effect& effect);

// The cries and punches of the catch, by their sound names; an empty clip for any other.
engine::audio::ClipPtr CatchClip(std::string_view name);

} // namespace tenfold::hide
