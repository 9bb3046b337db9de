#pragma once
// Finds UI elements by name or path the way engine::ui's queries do, choosing the same
// element, but without walking every object of the world on each call: the objects of a
// name are remembered until the world creates another object. Destroyed ones fall out
// through their weak handles. Names are taken as given at creation.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/world.h"

namespace tenfold {

class ElementLookup {
public:
    explicit ElementLookup(engine::World& world) : world_(world) {}

    // What engine::ui::FindElement answers: a visible match first, then an active one,
    // then any; none when nothing matches.
    engine::GameObject* Find(std::string_view path);
    bool IsVisible(std::string_view path);
    // The first visible and interactable match, the one a tap presses.
    engine::GameObject* Tappable(std::string_view path);

private:
    // The live UI elements matching `path`, in the world's order.
    const std::vector<engine::GameObject*>& Matches(std::string_view path);
    const std::vector<engine::Weak<engine::GameObject>>& Named(std::string_view name);

    engine::World& world_;
    std::uint64_t created_ = std::numeric_limits<std::uint64_t>::max();
    std::unordered_map<std::string, std::vector<engine::Weak<engine::GameObject>>> named_;
    std::vector<engine::GameObject*> matches_;
};

} // namespace tenfold
