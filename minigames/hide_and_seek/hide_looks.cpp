/*
 * Wraps the engine's primitive, particle and sound makers for the hide and seek builders. Shape
 * and Particles forward to the engine with the scene's conventions filled in, while CatchClip
 * looks a sound name up in a small constant table and synthesizes its clip on demand. Nothing is
 * kept between calls.
 */
#include "minigames/hide_and_seek/hide_looks.h"

#include "engine/audio/clip_recipe.h"
#include "engine/scene/world.h"
#include "fighters/audio_entity_name.h"

namespace tenfold::hide {

using engine::audio::ClipRecipe;
using engine::audio::Voicing;

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 size,
                          const std::shared_ptr<engine::visual::Material>& look, engine::Vector3 euler) {
    return engine::visual::PlacePrimitive(parent, name, type, {at, size, euler}, look);
}

engine::visual::ParticleSystem* Particles(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                          const Effect& e) {
    // Works on a copy because the caller's effect is const. Any euler set in the effect is
    // overwritten on the next line, so callers can't aim an effect through it.
    engine::visual::ParticleLook look = e;
    look.euler = {-90, 0, 0}; // upwards
    return engine::visual::CreateParticles(parent, name, at, look);
}

// ---- Sound recipes of hide and seek (kept apart from the game's table) ----
static constexpr ClipRecipe CATCH_RECIPES[] = {
    {AudioEntityName::BOT_DIE_1, Voicing::Chirp, 0.4f, 700, 250, 0.5f},
    {AudioEntityName::BOT_DIE_2, Voicing::Chirp, 0.4f, 600, 200, 0.5f},
    {AudioEntityName::BOT_DIE_3, Voicing::Chirp, 0.4f, 800, 300, 0.5f},
    {AudioEntityName::PLAYER_DIE_1, Voicing::Chirp, 0.5f, 900, 220, 0.6f},
    {AudioEntityName::PLAYER_DIE_2, Voicing::Chirp, 0.5f, 1000, 260, 0.6f},
    {AudioEntityName::BOSS_PUNCH_1, Voicing::Noise, 0.15f, 450, 0, 0.9f},
    {AudioEntityName::BOSS_PUNCH_2, Voicing::Noise, 0.15f, 600, 0, 0.9f},
    {AudioEntityName::BOSS_PUNCH_3, Voicing::Noise, 0.18f, 350, 0, 0.9f},
    {AudioEntityName::STUN, Voicing::Chirp, 0.4f, 900, 1500, 0.4f},
};

engine::audio::ClipPtr CatchClip(std::string_view name) {
    // A plain scan where the first matching row wins, so a name should appear once. An unknown
    // name gives a null pointer, which callers must expect.
    for (const ClipRecipe& r : CATCH_RECIPES)
        if (r.name == name) return engine::audio::Synthesize(r);
    return nullptr;
}

} // namespace tenfold::hide
