#include "engine/audio/audio_source.h"
#include "engine/scene/world.h"
#include "fighters/bomb_game_particle.h"
#include "minigames/bomb_tag/bomb_game_character.h"
#include "minigames/bomb_tag/bomb_game_enemies.h"
#include "minigames/bomb_tag/bomb_game_entity_manager.h"
#include "minigames/bomb_tag/bomb_game_manager.h"
#include "minigames/bomb_tag/bomb_tag_build.h"
#include "shell/confetti_pop.h"

namespace tenfold::bombtag {

using engine::Color;

static void BuildExplosion(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("BombGameParticle", c.built.map);
    auto* particle = go->AddComponent<BombGameParticle>();
    // Fire, with smoke and sparks under it: playing the fire plays them all.
    auto* fire =
        Particles(go, "explosion", {0, 1.2f, 0}, {Color::Hex(0xFF7B00), 90, 7.0f, 0.45f, 0.9f, 0.2f, 90});
    Particles(&fire->gameObject(), "Smoke", {}, {Color::Hex(0x4A4E69), 40, 2.5f, 0.7f, 1.6f, -0.1f, 60});
    Particles(&fire->gameObject(), "Sparks", {}, {Color::Hex(0xFFE066), 50, 11.0f, 0.14f, 0.6f, 0.8f, 90});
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
