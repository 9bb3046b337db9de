#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "fighters/bomb_game_particle.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_entity_manager.h"
#include "minigames/bomb_tag/bomb_game_manager.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "shell/confetti_pop.h"

namespace tenfold::bombtag {

using engine::Color;

// The layers of the blast, inner first: a white flash, a fireball filled from the core out by
// layers of different speeds, sparks flying wide and smoke rising after.
struct BlastLayer {
    const char* name;
    float up; // metres above the fireball's centre
    Effect look;
};

static const BlastLayer BLAST[] = {
    {"Flash",
     0.6f,
     {.color = Color{1.0f, 0.97f, 0.85f, 0.95f},
      .count = 1,
      .speed = 0,
      .size = 2.8f,
      .life = 0.22f,
      .gravity = 0,
      .cone = 0,
      .endSize = 1.5f}},
    {"Core",
     0,
     {.color = Color::Hex(0xFFD23F),
      .count = 24,
      .speed = 1.0f,
      .size = 1.1f,
      .life = 0.4f,
      .gravity = 0,
      .cone = 90,
      .endSize = 1.5f}},
    {"Fireball",
     0,
     {.color = Color::Hex(0xFF9F1C),
      .count = 40,
      .speed = 2.6f,
      .size = 1.0f,
      .life = 0.6f,
      .gravity = -0.05f,
      .cone = 90,
      .endSize = 1.9f}},
    {"Sparks",
     0,
     {.color = Color::Hex(0xFFF1A8),
      .count = 80,
      .speed = 13.0f,
      .size = 0.13f,
      .life = 0.75f,
      .gravity = 0.9f,
      .cone = 90,
      .endSize = 0.3f}},
    {"Smoke",
     0.3f,
     {.color = Color{0.29f, 0.31f, 0.41f, 0.85f},
      .count = 36,
      .speed = 1.8f,
      .size = 0.9f,
      .life = 1.9f,
      .gravity = -0.12f,
      .cone = 70,
      .endSize = 2.8f}},
};

static void BuildExplosion(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("BombGameParticle", c.built.map);
    auto* particle = go->AddComponent<BombGameParticle>();
    // The outer fire is the one played: playing it plays every layer under it. It faces up, and
    // its layers face the way it does.
    auto* fire = Particles(go, "explosion", {0, 1.4f, 0},
                           {.color = Color::Hex(0xFF7B00),
                            .count = 50,
                            .speed = 5.0f,
                            .size = 0.9f,
                            .life = 0.55f,
                            .gravity = -0.05f,
                            .cone = 90,
                            .endSize = 1.8f});
    for (const BlastLayer& layer : BLAST)
        engine::visual::CreateParticles(&fire->gameObject(), layer.name, {0, 0, layer.up}, layer.look);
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
    match->popEffect = AddArenaConfetti(*pop);
    c.built.match = match;
    c.built.entities = entities;
}

} // namespace tenfold::bombtag
