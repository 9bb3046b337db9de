#pragma once
// The bomb tag scene's look, built from primitives: one shared material per colour, helpers
// that place a coloured shape or a particle effect under a parent, and the few sounds the
// clip table has no recipe for.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"

namespace tenfold::bombtag {

// The same name gives the same material, so renderers share it.
class Palette {
public:
    std::shared_ptr<engine::visual::Material> operator()(const std::string& name, engine::Color color);

private:
    std::map<std::string, std::shared_ptr<engine::visual::Material>> paints_;
};

// A primitive at a local position, scale and rotation (degrees) under `parent`.
engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 scale,
                          const std::shared_ptr<engine::visual::Material>& look, engine::Vector3 euler = {});

using Effect = engine::visual::ParticleLook;

// A particle effect under `parent`, stopped until played.
engine::visual::ParticleSystem* Particles(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                          const Effect& effect);

// Sound recipes of bomb tag (the clip table has none for these names).
engine::audio::ClipPtr TickClip(const std::string& name, float ticksPerSecond);
engine::audio::ClipPtr BlastClip(const std::string& name);
engine::audio::ClipPtr CryClip(const std::string& name, float fromHz, float toHz);

} // namespace tenfold::bombtag
