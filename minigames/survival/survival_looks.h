#pragma once
// The survival scene's look, built from primitives: shapes in shared materials, particle
// effects, the three weapons (one model each, for the hand, the ground and the air), and the
// fighters' own sounds, which the game's sound table does not hold.
#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"
#include "minigames/survival/survival_names.h"

namespace tenfold::survival {

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& look, engine::Vector3 euler = {});

using Effect = engine::visual::ParticleLook; // bursts once: `looping` is not read

// A one-burst particle effect under `parent`, stopped until played.
engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                      const Effect& effect);

// A weapon's model under `parent`, laid along the local x axis (the flying weapons fly
// with their right axis ahead).
engine::GameObject* WeaponModel(engine::visual::MaterialPalette& paint, engine::GameObject* parent,
                                AblityType type, float scale = 1.0f);

// A fighter's sound by its clip name.
engine::audio::ClipPtr FighterClip(const char* name);

} // namespace tenfold::survival
