#pragma once
// The scene's pools of thrown weapons, one per kind, so knives and axes never share (and
// never empty) each other's pool.
#include "framework/item_pool_manager.h"
#include "framework/korva_singleton.h"
#include "framework/object_template.h"

namespace tenfold {

class WeaponPool final : public KorvaSingleton<WeaponPool> {
public:
    engine::Weak<ItemPoolManager> stonePoolManager;
    engine::Weak<ItemPoolManager> axePoolManager;

    // A knife or an axe made from `templ`, active; none without a pool or a template.
    ItemPool* SpawnStone(const ObjectTemplateRef& templ);
    ItemPool* SpawnAxe(const ObjectTemplateRef& templ);
};

} // namespace tenfold
