/*
 * Scatters bumpers, slide pads and animals over a rectangular area without putting two in one
 * cell. DevideMap has to run first, as it fills the list of free cells that each spawner draws
 * from through TakeCell.
 */
#include "minigames/red_light_green_light/obstacle_range.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace tenfold {

using engine::Vector3;

void ObstacleRange::DevideMap() {
    listSpawnedPosition.clear();
    // A cell of no size would never leave the area.
    WARN_RETURN_IF(!(obstacleSizeX > 0) || !(obstacleSizeZ > 0),
                   "ObstacleRange: the grid cells need a size above 0");
    const Vector3 centre = transform().position();
    const Vector3 scale = transform().localScale();
    // Cell centres start half a cell inside the edge and stop before the opposite bound. With a
    // scale of 10 and cells of 2, x takes -4, -2, 0 and 2. An area no larger than one cell yields
    // none.
    for (float x = obstacleSizeX / 2 - scale.x / 2; x < scale.x / 2 - obstacleSizeX / 2; x += obstacleSizeX)
        for (float z = obstacleSizeZ / 2 - scale.z / 2; z < scale.z / 2 - obstacleSizeZ / 2;
             z += obstacleSizeZ)
            listSpawnedPosition.push_back(centre + Vector3{x, 0, z});
}

// Removes the drawn cell from the list, which is what keeps objects apart. An empty result means
// the grid is used up, and callers stop there.
std::optional<Vector3> ObstacleRange::TakeCell() {
    if (listSpawnedPosition.empty()) return std::nullopt;
    const int pick = world().random.Range(0, static_cast<int>(listSpawnedPosition.size()));
    const Vector3 cell = listSpawnedPosition[static_cast<std::size_t>(pick)];
    listSpawnedPosition.erase(listSpawnedPosition.begin() + pick);
    return cell;
}

// One draw of 3 to 5 is multiplied by the factor, so factor 4 gives 12, 16 or 20 attempts.
void ObstacleRange::SpawnBounceObject(int factor) {
    const int count = factor * world().random.Range(3, 6);
    engine::GameObject* parent = objectSpawnParent.Get();
    for (int i = 0; i < count; ++i) {
        const int kind = world().random.Range(0, 2);
        // Tested before a cell is taken, so a missing template costs an attempt but no cell.
        if (static_cast<std::size_t>(kind) >= bounceObjects.size() || !bounceObjects[kind]) {
            engine::Log::Warning("ObstacleRange: bumper template " + std::to_string(kind) + " is missing");
            continue;
        }
        const auto cell = TakeCell();
        if (!cell) return;
        // Height and rotation belong to the template: index 0 and index 1 each need their own
        // pair.
        const float lift = kind == 0 ? bounceObjectSpawnY1 : bounceObjectSpawnY2;
        const auto rotation =
            kind == 0 ? engine::Quaternion::Euler(-81, 180, -90) : engine::Quaternion::Euler(-94, 0, -90);
        const ObjectTemplateRef& bumper = bounceObjects[kind];
        world().Instantiate(bumper->build, bumper->name, *cell + Vector3{0, lift, 0}, rotation, parent);
    }
}

// One draw of 5 to 9 times the factor: factor 2 asks for 10 to 18 pads, fewer if cells run out.
void ObstacleRange::SpawnSlidePad(int factor) {
    const int count = factor * world().random.Range(5, 10);
    WARN_RETURN_IF(!slidePad, "ObstacleRange: no slide pad template");
    for (int i = 0; i < count; ++i) {
        const auto cell = TakeCell();
        if (!cell) return;
        world().Instantiate(slidePad->build, slidePad->name, *cell, engine::Quaternion::Identity(),
                            objectSpawnParent.Get());
    }
}

void ObstacleRange::SpawnChicken() {
    SpawnAnimals(chickenPool, numberChickenSpawn);
}

void ObstacleRange::SpawnPig() {
    SpawnAnimals(pigPool, numberWolfSpawn);
}

// Animals come from a pool rather than being built here, and the loop ends early when cells or
// pool instances run out.
void ObstacleRange::SpawnAnimals(const engine::Weak<ItemPoolManager>& pool, int count) {
    ItemPoolManager* from = pool.Get();
    ItemPoolManager* home = chickenPool.Get(); // the pigs wander round the chickens' home too
    if (!from) return;
    for (int i = 0; i < count; ++i) {
        const auto cell = TakeCell();
        if (!cell) return;
        ItemPool* animal = from->GetInstance(from->template_);
        if (!animal) return;
        animal->transform().SetPosition(*cell);
        if (home) animal->transform().SetParent(&home->transform());
    }
}

} // namespace tenfold
