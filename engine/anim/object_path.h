#pragma once
// "Root/Child/Object", for warnings and validation reports.
#include <string>

#include "engine/scene/game_object.h"

namespace engine::anim {

inline std::string ObjectPath(const GameObject& go) {
    std::string path = go.name();
    for (const Transform* t = go.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

} // namespace engine::anim
