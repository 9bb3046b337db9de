#pragma once
// A static pool of idle components keyed by their type's short name, shared by every
// scene. A type has a list once createPooling was asked for it; only then does
// DestroyPooling keep an object instead of destroying it. Entries whose object has been
// destroyed meanwhile (a scene unloaded them) are passed over.
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/game_object.h"
#include "framework/singleton.h"
#include "framework/type_name.h"

namespace tenfold {

class PoolingObject : public Singleton<PoolingObject> {
public:
    static inline std::map<std::string, std::vector<engine::Weak<engine::Component>>> dic_PoolingObject;

    // An idle component of obj's type, its object activated again; nothing when none is
    // idle (the caller makes one). The first call for a type opens its list.
    template <class T> static T* createPooling(const T* obj);
    // Back into its type's list, deactivated; destroyed when the type has no list.
    static void DestroyPooling(engine::Component* obj);

private:
    static engine::Component* TakeIdle(const std::string& name);
};

template <class T> T* PoolingObject::createPooling(const T* obj) {
    const std::string name = obj ? ShortTypeName(typeid(*obj)) : ShortTypeName<T>();
    return dynamic_cast<T*>(TakeIdle(name));
}

} // namespace tenfold
