#pragma once
// The pool of pickups, thrown weapons, obstacles and money pieces. One manager serves one
// template at a time: asking with another template empties it of the old copies.
#include "framework/generic_object_pool.h"

namespace tenfold {

// The pooled-object base of those items; nothing of its own.
class ItemPool : public GenericPoolableObject {};

class ItemPoolManager : public GenericObjectPool<ItemPool> {
public:
    ItemPool* GetInstance(const ObjectTemplateRef& templ) {
        TemplatePool(templ);
        return GetTemplateInstance();
    }
};

} // namespace tenfold
