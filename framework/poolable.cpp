/*
 * Holds the lending pool weakly, with a flag that tells a pool that has since been destroyed from
 * one that was never set.
 */
#include "framework/poolable.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace tenfold {

void GenericPoolableObject::SetOrgin(IObjectPool* pool) {
    orgin_ = pool;
    hadOrgin_ = pool != nullptr;
}

void GenericPoolableObject::ReturnToPool() {
    if (IObjectPool* pool = orgin_.Get()) {
        pool->ReturnToPool(this);
        return;
    }
    if (hadOrgin_) world().Destroy(&gameObject());
}

} // namespace tenfold
