/*
 * Builds the survival visuals and sounds from code. WeaponModel assembles each weapon from boxes
 * through Shape, with materials taken from the caller's palette; Burst adapts a particle look;
 * FighterClip hands out sounds, calling MakeFighterClip on the first request for a name and using
 * its cache afterwards.
 */
#include "minigames/survival/survival_looks.h"

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/clip_recipe.h"
#include "engine/scene/world.h"
#include "fighters/audio_entity_name.h"

namespace tenfold::survival {

using engine::Color;
using engine::Vector3;
using engine::visual::PrimitiveType;

engine::GameObject* Shape(engine::GameObject* parent, const char* name, PrimitiveType type, Vector3 at,
                          Vector3 size, const std::shared_ptr<engine::visual::Material>& look,
                          Vector3 euler) {
    return engine::visual::PlacePrimitive(parent, name, type, {at, size, euler}, look);
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, Vector3 at,
                                      const Effect& e) {
    // Works on a copy, so the caller's effect keeps its own looping and angles; both are
    // overridden here.
    engine::visual::ParticleLook look = e;
    look.looping = false;
    look.euler = {-90, 0, 0}; // upwards
    return engine::visual::CreateParticles(parent, name, at, look);
}

// Positions and sizes are both multiplied by s, so the parts keep their fit at every scale.
engine::GameObject* WeaponModel(engine::visual::MaterialPalette& paint, engine::GameObject* parent,
                                AblityType type, float s) {
    engine::World& world = parent->world();
    const auto steel = paint("Steel", Color::Hex(0xDDE3EA));
    const auto wood = paint("Wood", Color::Hex(0x8B5A2B));
    switch (type) {
    case AblityType::Knife: {
        engine::GameObject* knife = world.CreateObject("Knife", parent);
        // At scale 1 the blade runs from 0.18 - 0.2 = -0.02 to 0.38 along x and the grip from
        // -0.19 to -0.01, so the two overlap by 0.01 and leave no gap.
        Shape(knife, "Blade", PrimitiveType::Box, {0.18f * s, 0, 0}, {0.4f * s, 0.04f * s, 0.1f * s}, steel);
        Shape(knife, "Grip", PrimitiveType::Box, {-0.1f * s, 0, 0}, {0.18f * s, 0.07f * s, 0.07f * s},
              paint("Grip", Color::Hex(0x1D3557)));
        return knife;
    }
    case AblityType::Axe: {
        engine::GameObject* axe = world.CreateObject("Axe", parent);
        Shape(axe, "Haft", PrimitiveType::Box, {0, 0, 0}, {0.6f * s, 0.06f * s, 0.06f * s}, wood);
        Shape(axe, "Head", PrimitiveType::Box, {0.25f * s, 0.12f * s, 0}, {0.16f * s, 0.3f * s, 0.05f * s},
              paint("AxeHead", Color::Hex(0xE63946)));
        return axe;
    }
    // Leaves the switch for the code below, which also serves a value outside the enum, so a model
    // is returned in every case.
    case AblityType::Spear:
        break;
    }
    engine::GameObject* spear = world.CreateObject("Spear", parent);
    Shape(spear, "Shaft", PrimitiveType::Box, {0, 0, 0}, {1.3f * s, 0.05f * s, 0.05f * s}, wood);
    Shape(spear, "Tip", PrimitiveType::Box, {0.72f * s, 0, 0}, {0.2f * s, 0.1f * s, 0.1f * s},
          paint("SpearTip", Color::Hex(0xFFD166)), {0, 0, 45});
    return spear;
}

static engine::audio::ClipPtr MakeFighterClip(const char* name) {
    using engine::audio::Voicing;
    // A view makes == compare the characters; two char pointers would be compared by address.
    const std::string_view n = name;
    if (n == AudioEntityName::THROW_KNIFE)
        return engine::audio::Synthesize({name, Voicing::Chirp, 0.2f, 2400, 800, 0.4f});
    if (n == AudioEntityName::KNIFE_HIT)
        return engine::audio::Synthesize({name, Voicing::Noise, 0.12f, 1800, 0, 0.8f});
    if (n == AudioEntityName::RUN)
        return engine::audio::Synthesize({name, Voicing::Ticks, 0.6f, 900, 3.33f, 0.4f});
    if (n == AudioEntityName::PLAYER_DIE_1 || n == AudioEntityName::PLAYER_DIE_2)
        return engine::audio::Synthesize(
            {name, Voicing::Chirp, 0.5f, n == AudioEntityName::PLAYER_DIE_1 ? 600.0f : 500.0f, 180, 0.5f});
    // An unknown name ends here too, so it gets this sound and no error.
    return engine::audio::Synthesize({name, Voicing::Chirp, 0.4f, 750, 220, 0.4f}); // a bot's cry
}

} // namespace tenfold::survival

namespace tenfold::survival {

engine::audio::ClipPtr FighterClip(const char* name) {
    // Made once a run: every bot of every crowd plays the same few sounds.
    static std::map<std::string, engine::audio::ClipPtr, std::less<>> made;
    // operator[] adds an empty entry for a new name, and the reference lets the next line fill it
    // in place.
    auto& clip = made[name];
    if (!clip) clip = MakeFighterClip(name);
    return clip;
}

} // namespace tenfold::survival
