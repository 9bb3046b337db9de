#pragma once
// The scene's look, built from primitives: one shared material per colour, and small
// helpers that place a coloured shape under a parent.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/visual/material.h"
#include "engine/visual/mesh.h"
#include "engine/visual/particle_system.h"

namespace tenfold::redlight {

// The materials of one scene build: the same name gives the same material, so renderers
// share it.
class Palette {
public:
    std::shared_ptr<engine::visual::Material> operator()(const std::string& name, engine::Color color);

private:
    std::map<std::string, std::shared_ptr<engine::visual::Material>> paints_;
};

struct Placement {
    Placement(engine::Vector3 at, engine::Vector3 size = engine::Vector3::One(), engine::Vector3 angles = {})
        : position(at), scale(size), euler(angles) {}
    engine::Vector3 position; // local
    engine::Vector3 scale;
    engine::Vector3 euler; // local, degrees
};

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
