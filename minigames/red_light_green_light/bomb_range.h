#pragma once
// The bomb landing area (its position the centre, its local scale the size). From the
// doll's first light on, when `spawnable`, a bomb is thrown at once and then every 3 s by
// the first soldier whose hands are free.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/item_pool_manager.h"

namespace tenfold {

class BombSoldier;

class BombRange final : public engine::Component {
public:
    static constexpr float SPAWN_INTERVAL = 3.0f; // seconds
    std::vector<engine::Weak<BombSoldier>> soldierList;
    bool spawnable = false;

    void StartSpawnBomb();
    void StopSpawnBomb();
    // A random point of the area at the height of its centre.
    engine::Vector3 SpawnablePosition();
    void SpawnBomb();

private:
    ItemPoolManager* Pool();
    engine::Weak<ItemPoolManager> _pool;
};

} // namespace tenfold
