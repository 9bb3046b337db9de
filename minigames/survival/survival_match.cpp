#include "engine/scene/world.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_entity_manager.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_game_manager.h"
#include "minigames/survival/survival_looks.h"
#include "shell/pop_effect.h"

namespace tenfold::survival {

using engine::Color;

static engine::visual::ParticleSystem* Confetti(engine::GameObject* parent, const char* name, Color color,
                                                float yaw, bool directional) {
    engine::visual::ParticleSystem* burst = Burst(parent, name, {},
                                                  {color, directional ? 40 : 60, directional ? 9.0f : 6.0f,
                                                   0.18f, 1.6f, 0.4f, directional ? 20.0f : 70.0f});
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, yaw, 0});
    return burst;
}

void BuildMatch(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("SurvivalGameManager", c.built.map);
    auto* entities = go->AddComponent<SurvivalEntityManager>();
    entities->enemies = c.built.roster;
    entities->character = c.built.player;
    auto* match = go->AddComponent<SurvivalGameManager>();
    match->survivalEntityManager = entities;
    match->map = c.built.map;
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

} // namespace tenfold::survival
