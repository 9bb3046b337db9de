/*
 * Puts the match rules on one object under the map and wires them to what was built before. The
 * roster, player and map in the context must already be set, since their pointers are copied here;
 * the finished match and entity manager go back into the context.
 */
#include "engine/scene/world.h"
#include "minigames/survival/survival_build.h"
#include "minigames/survival/survival_entity_manager.h"
#include "minigames/survival/survival_game_character.h"
#include "minigames/survival/survival_game_enemies.h"
#include "minigames/survival/survival_game_manager.h"
#include "shell/confetti_pop.h"

namespace tenfold::survival {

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
    match->popEffect = AddArenaConfetti(*pop);
    c.built.match = match;
    c.built.entities = entities;
}

} // namespace tenfold::survival
