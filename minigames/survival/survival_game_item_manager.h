#pragma once
// Lays weapons on the ground: a dead bot's where it fell, a swapped one behind its old holder.
// The pickups come from the pool on the same object.
#include "engine/core/math.h"
#include "framework/item_pool_manager.h"
#include "framework/korva_singleton.h"
#include "framework/object_template.h"
#include "minigames/survival/survival_names.h"

namespace tenfold {

class SurvivalGameItem;

class SurvivalGameItemManager final : public KorvaSingleton<SurvivalGameItemManager> {
public:
    ObjectTemplateRef itemTemplate; // a SurvivalGameItem

    // A pickup of `type` on the ground at `position`; none without a pool or a template.
    SurvivalGameItem* SpawnItem(engine::Vector3 position, AblityType type);

private:
    ItemPoolManager* Pool();
    engine::Weak<ItemPoolManager> _itemPoolManager;
};

} // namespace tenfold
