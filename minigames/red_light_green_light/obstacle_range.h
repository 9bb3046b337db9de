#pragma once
// The obstacle area of the course (its position the centre, its local scale the size in x
// and z), divided into a grid of cells; bumpers, slide pads and animals each take a free
// cell at random, so no two share one. A spawn stops when no cell is left.
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/item_pool_manager.h"
#include "framework/object_template.h"

namespace tenfold {

class ObstacleRange final : public engine::Component {
public:
    std::vector<ObjectTemplateRef> bounceObjects; // the two bumper templates
    ObjectTemplateRef slidePad;
    engine::Weak<engine::GameObject> objectSpawnParent;
    float bounceObjectSpawnY1 = 0.125f; // height offsets of the two bumper templates
    float bounceObjectSpawnY2 = -0.11f;
    float obstacleSizeX = 3.0f; // grid cell, metres
    float obstacleSizeZ = 4.0f;
    std::vector<engine::Vector3> listSpawnedPosition; // free cell centres
    engine::Weak<ItemPoolManager> chickenPool;
    engine::Weak<ItemPoolManager> pigPool;
    int numberChickenSpawn = 4;
    int numberWolfSpawn = 3; // pigs

    void DevideMap();
    void SpawnBounceObject(int factor);
    void SpawnSlidePad(int factor);
    void SpawnChicken();
    void SpawnPig();

private:
    // A free cell, taken; none when every cell is taken.
    std::optional<engine::Vector3> TakeCell();
    void SpawnAnimals(const engine::Weak<ItemPoolManager>& pool, int count);
};

} // namespace tenfold
