/*
 * Forwards each request to the pool of its kind and returns that pool's result, or warns and
 * returns null when the pool is gone.
 */
#include "minigames/survival/weapon_pool.h"

namespace tenfold {

ItemPool* WeaponPool::SpawnStone(const ObjectTemplateRef& templ) {
    ItemPoolManager* pool = stonePoolManager.Get();
    WARN_RETURN_VALUE_IF(!pool, nullptr, "WeaponPool: no knife pool");
    return pool->GetInstance(templ);
}

ItemPool* WeaponPool::SpawnAxe(const ObjectTemplateRef& templ) {
    ItemPoolManager* pool = axePoolManager.Get();
    WARN_RETURN_VALUE_IF(!pool, nullptr, "WeaponPool: no axe pool");
    return pool->GetInstance(templ);
}

} // namespace tenfold
