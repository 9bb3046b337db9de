#pragma once
// What pools and spawners copy objects from: a name and the function that builds one object
// (components and fields), run by World::Instantiate so Awake sees every field set.
// Templates are shared and compared by identity: two pools hold the same template when they
// hold the same pointer.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/game_object.h"

namespace tenfold {

struct ObjectTemplate {
    std::string name;
    std::function<void(engine::GameObject&)> build;
};

using ObjectTemplateRef = std::shared_ptr<const ObjectTemplate>;

inline ObjectTemplateRef MakeTemplate(std::string name, std::function<void(engine::GameObject&)> build) {
    return std::make_shared<const ObjectTemplate>(ObjectTemplate{std::move(name), std::move(build)});
}

} // namespace tenfold
