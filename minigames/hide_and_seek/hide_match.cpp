/*
 * Creates the match object under the map and wires it to the hiders' and seekers' entity manager
 * and a confetti effect above the player.
 */
#include "engine/scene/world.h"
#include "minigames/hide_and_seek/hide_and_seek_game_manager.h"
#include "minigames/hide_and_seek/hide_build.h"
#include "shell/confetti_pop.h"

namespace tenfold::hide {

// Needs the map, entities and player already in the context; the player is dereferenced without a
// check.
void BuildMatch(BuildContext& c) {
    engine::GameObject* go = c.world.CreateObject("HideAndSeekGameManager", c.built.map);
    auto* match = go->AddComponent<HideAndSeekGameManager>();
    match->hideAndSeekEntityManager = c.built.entities;
    engine::GameObject* pop = c.world.CreateObject("popEffect", &c.built.player->gameObject());
    pop->transform().SetLocalPosition({0, 2.5f, 0});
    match->popEffect = AddArenaConfetti(*pop);
    c.built.match = match;
}

} // namespace tenfold::hide
