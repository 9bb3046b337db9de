/*
 * Sorts whatever enters or leaves an obstacle's trigger into player, bot or neither, and passes it
 * to the matching hook. On entry the runner is recorded before the hook runs, and on exit it is
 * forgotten after it, so a hook can rely on player and listEnemy both times.
 */
#include "minigames/red_light_green_light/obstacle.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_names.h"

namespace tenfold {

static bool OnLayer(const engine::physics::Collider& c, const char* layer) {
    return c.gameObject().layer() == c.world().layers.NameToLayer(layer);
}

tenfold::player* Obstacle::PlayerOn(engine::physics::Collider& other) const {
    return OnLayer(other, redlight::LAYER_PLAYER) ? other.gameObject().GetComponentInParent<tenfold::player>()
                                                  : nullptr;
}

enemies* Obstacle::EnemyOn(engine::physics::Collider& other) const {
    return OnLayer(other, redlight::LAYER_ENEMY) ? other.gameObject().GetComponentInParent<enemies>()
                                                 : nullptr;
}

void Obstacle::OnTriggerEnter(engine::physics::Collider& other) {
    if (tenfold::player* runner = PlayerOn(other)) {
        player = runner;
        DoOnTriggerPlayer();
    } else if (enemies* bot = EnemyOn(other)) {
        // A bot that enters again while listed, for instance with a second collider, is not added
        // twice, but its entry hook still runs each time.
        if (std::find(listEnemy.begin(), listEnemy.end(), bot) == listEnemy.end())
            listEnemy.emplace_back(bot);
        DoOnTriggerEnemy(*bot);
    }
}

void Obstacle::OnTriggerExit(engine::physics::Collider& other) {
    if (PlayerOn(other)) {
        DoOnTriggerExitPlayer();
        player.Reset();
    } else if (enemies* bot = EnemyOn(other)) {
        DoOnTriggerExitEnemy(*bot);
        std::erase_if(listEnemy, [bot](const auto& weak) { return weak == bot; });
    }
}

} // namespace tenfold
