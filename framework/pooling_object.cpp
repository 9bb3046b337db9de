/*
 * Lends idle components out of per-type lists and takes them back, switching their game objects on
 * and off. TakeIdle opens a type's list; DestroyPooling looks it up by the object's runtime type,
 * so both sides must arrive at the same name.
 */
#include "framework/pooling_object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace tenfold {

engine::Component* PoolingObject::TakeIdle(const std::string& name) {
    auto [it, made] = dic_PoolingObject.try_emplace(name);
    if (made) return nullptr;
    auto& idle = it->second;
    while (!idle.empty()) {
        engine::Component* first = idle.front().Get();
        // The entry leaves the list before the check, so dead ones are dropped for good, oldest
        // first.
        idle.erase(idle.begin());
        if (!first || first->gameObject().IsDestroyed()) continue;
        first->gameObject().SetActive(true);
        return first;
    }
    return nullptr;
}

void PoolingObject::DestroyPooling(engine::Component* obj) {
    if (!obj) return;
    auto it = dic_PoolingObject.find(ShortTypeName(typeid(*obj)));
    if (it == dic_PoolingObject.end()) {
        obj->world().Destroy(&obj->gameObject());
        return;
    }
    obj->gameObject().SetActive(false);
    // A second return of the same object would hand it out twice.
    if (std::find(it->second.begin(), it->second.end(), engine::Weak<engine::Component>(obj)) ==
        it->second.end())
        it->second.emplace_back(obj);
}

} // namespace tenfold
