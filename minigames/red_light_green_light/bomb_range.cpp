/*
 * Picks a free soldier, takes a bomb from the pool, puts it in his hand with a random target and
 * starts his throw. StartSpawnBomb does this once at once and then on a repeating timer, which
 * StopSpawnBomb cancels by name. A round with no free soldier or no bomb is simply skipped.
 */
#include "minigames/red_light_green_light/bomb_range.h"

#include "engine/scene/world.h"
#include "minigames/red_light_green_light/bomb_green_game.h"
#include "minigames/red_light_green_light/bomb_soldier.h"

namespace tenfold {

ItemPoolManager* BombRange::Pool() {
    if (!_pool) _pool = GetComponent<ItemPoolManager>();
    return _pool.Get();
}

void BombRange::StartSpawnBomb() {
    if (!spawnable) return;
    SpawnBomb();
    InvokeRepeating("SpawnBomb", SPAWN_INTERVAL, SPAWN_INTERVAL, [this] { SpawnBomb(); });
}

void BombRange::StopSpawnBomb() {
    CancelInvoke("SpawnBomb");
}

engine::Vector3 BombRange::SpawnablePosition() {
    const engine::Vector3 centre = transform().position();
    // The local scale is the full size: centre x 10 and scale 6 give x from 7 to 13.
    const engine::Vector3 half = transform().localScale() * 0.5f;
    const float x = world().random.Range(centre.x - half.x, centre.x + half.x);
    const float z = world().random.Range(centre.z - half.z, centre.z + half.z);
    return {x, centre.y, z};
}

void BombRange::SpawnBomb() {
    // A soldier first: a bomb taken from the pool with no hand to hold it would be lost.
    BombSoldier* thrower = nullptr;
    for (auto& weak : soldierList)
        if (BombSoldier* soldier = weak.Get(); soldier && !soldier->isHoldingBomb) {
            thrower = soldier;
            break;
        }
    ItemPoolManager* pool = Pool();
    if (!thrower || !pool) return;
    auto* bomb = dynamic_cast<BombGreenGame*>(pool->GetInstance(pool->template_));
    if (!bomb) return;
    // The bomb must be set before the throw starts, because the soldier's release event reads it.
    thrower->bomb = bomb;
    thrower->isHoldingBomb = true;
    engine::GameObject* hand = thrower->bombParent.Get();
    engine::Transform& t = bomb->transform();
    if (hand) {
        t.SetParent(&hand->transform(), false);
        t.SetLocalPosition(engine::Vector3::Zero());
    }
    // Kinematic, the bomb follows the hand instead of falling out of it.
    bomb->SetKinematic(true);
    bomb->SetTargetPosition(SpawnablePosition());
    thrower->ThrowBomb();
}

} // namespace tenfold
