#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "fighters/bomb_game_particle.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_entity_manager.h"
#include "minigames/bomb_tag/bomb_game_manager.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "shell/pop_effect.h"

namespace tenfold::bombtag {

using engine::Color;
using engine::GameObject;

static engine::visual::ParticleSystem* Confetti(engine::GameObject* parent, const char* name, Color color,
                                                float yaw, bool directional) {
    engine::visual::ParticleSystem* burst =
        Particles(parent, name, {},
                  {color, directional ? 40 : 60, directional ? 9.0f : 6.0f, 0.18f, 1.6f, 0.4f,
                   directional ? 20.0f : 70.0f});
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, yaw, 0});
    return burst;
}

static void BuildExplosion(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("BombGameParticle", c.built.map);
    auto* particle = go->AddComponent<BombGameParticle>();
    // A fireball swelling out of a white flash, sparks flying wide and smoke rising after:
    // playing the fire plays them all.
    auto* fire = Particles(go, "explosion", {0, 1.2f, 0},
                           {.color = Color::Hex(0xFF7B00),
                            .count = 70,
                            .speed = 5.5f,
                            .size = 0.8f,
                            .life = 0.7f,
                            .gravity = -0.05f,
                            .cone = 90,
                            .endSize = 2.0f});
    GameObject* layers = &fire->gameObject();
    Particles(layers, "Flash", {},
              {.color = Color{1.0f, 0.97f, 0.85f, 0.95f},
               .count = 1,
               .speed = 0,
               .size = 3.0f,
               .life = 0.25f,
               .gravity = 0,
               .cone = 0,
               .endSize = 1.8f});
    Particles(layers, "Core", {},
              {.color = Color::Hex(0xFFD23F),
               .count = 30,
               .speed = 2.5f,
               .size = 0.9f,
               .life = 0.4f,
               .gravity = 0,
               .cone = 90,
               .endSize = 1.6f});
    Particles(layers, "Sparks", {},
              {.color = Color::Hex(0xFFF1A8),
               .count = 80,
               .speed = 13.0f,
               .size = 0.13f,
               .life = 0.75f,
               .gravity = 0.9f,
               .cone = 90,
               .endSize = 0.3f});
    Particles(layers, "Smoke", {},
              {.color = Color{0.29f, 0.31f, 0.41f, 0.85f},
               .count = 36,
               .speed = 1.8f,
               .size = 0.9f,
               .life = 1.9f,
               .gravity = -0.12f,
               .cone = 70,
               .endSize = 2.8f});
    particle->explosion = fire;
    auto* audio = go->AddComponent<engine::audio::AudioSource>();
    audio->SetClip(BlastClip("Explosion"));
    particle->explosionAudio = audio;
    fire->gameObject().SetActive(false);
}

void BuildMatch(BuildContext& c) {
    BuildExplosion(c);
    engine::GameObject* go = c.world.CreateObject("BombGameManager", c.built.map);
    auto* entities = go->AddComponent<BombGameEntityManager>();
    entities->enemies = c.built.roster;
    entities->character = c.built.player;
    // The roster was made first: it hears a bot's death before the match deals afresh.
    auto* match = go->AddComponent<BombGameManager>();
    match->bombGameEntityManager = entities;
    engine::GameObject* pop = c.world.CreateObject("popEffect", go);
    pop->transform().SetPosition({0, 2.5f, 0});
    auto* confetti = pop->AddComponent<PopEffect>();
    confetti->confettiDirectional1 = Confetti(pop, "confettiDirectional1", Color::Hex(0xFFD166), -40, true);
    confetti->confettiDirectional2 = Confetti(pop, "confettiDirectional2", Color::Hex(0x06D6A0), 40, true);
    confetti->confettiBlast1 = Confetti(pop, "confettiBlast1", Color::Hex(0xEF476F), 0, false);
    confetti->confettiBlast2 = Confetti(pop, "confettiBlast2", Color::Hex(0x118AB2), 0, false);
    match->popEffect = confetti;
    c.built.match = match;
    c.built.entities = entities;
}

} // namespace tenfold::bombtag
