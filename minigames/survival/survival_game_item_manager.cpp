/*
 * Turns a request for a weapon on the ground into a pooled pickup, then positions it before
 * setting its kind; the pool is found on the first call and remembered.
 */
#include "minigames/survival/survival_game_item_manager.h"

#include "minigames/survival/survival_game_item.h"

namespace tenfold {

ItemPoolManager* SurvivalGameItemManager::Pool() {
    if (!_itemPoolManager) _itemPoolManager = GetComponent<ItemPoolManager>();
    return _itemPoolManager.Get();
}

SurvivalGameItem* SurvivalGameItemManager::SpawnItem(engine::Vector3 position, AblityType type) {
    ItemPoolManager* pool = Pool();
    WARN_RETURN_VALUE_IF(!pool, nullptr, "SurvivalGameItemManager: no pickup pool");
    // The cast also gives null for an instance of another type.
    auto* item = dynamic_cast<SurvivalGameItem*>(pool->GetInstance(itemTemplate));
    if (!item) return nullptr;
    item->transform().SetPosition(position);
    item->SetType(type);
    return item;
}

} // namespace tenfold
