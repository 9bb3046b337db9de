#pragma once
// The base of the course's obstacles: it keeps who is inside its trigger volume (the player
// by the layer "Player", bots by "Enemy") and hands entries and exits to its kind's hooks.
#include <vector>

#include "engine/scene/component.h"
#include "framework/item_pool_manager.h"

namespace tenfold {

class player;
class enemies;

class Obstacle : public ItemPool {
public:
    engine::Weak<tenfold::player> player;         // the player's runner while inside
    std::vector<engine::Weak<enemies>> listEnemy; // bots inside

protected:
    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    virtual void DoOnTriggerPlayer() {}
    virtual void DoOnTriggerEnemy(enemies&) {}
    virtual void DoOnTriggerExitPlayer() {}
    virtual void DoOnTriggerExitEnemy(enemies&) {}
    // The runner on `other`, found up its parents; none for another layer or body.
    tenfold::player* PlayerOn(engine::physics::Collider& other) const;
    enemies* EnemyOn(engine::physics::Collider& other) const;
};

} // namespace tenfold
