/*
 * Keeps a material's colours and floats in two separate lists, each searched from the front by
 * exact name. Setting a name already present overwrites its value, so a list holds a name once,
 * while the same name may stand in both lists.
 */
#include "engine/visual/material.h"

#include <algorithm>

namespace engine::visual {

namespace {
// Returns the list's end when nothing matches, so callers compare with end() before they read. The
// deduced T serves const and mutable lists alike.
template <class T> auto Find(T& list, std::string_view property) {
    return std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.first == property; });
}
} // namespace

void Material::SetColor(std::string_view property, Color value) {
    if (auto it = Find(colors_, property); it != colors_.end())
        it->second = value;
    else
        colors_.emplace_back(std::string(property), value);
}

Color Material::GetColor(std::string_view property, Color fallback) const {
    auto it = Find(colors_, property);
    return it != colors_.end() ? it->second : fallback;
}

void Material::SetFloat(std::string_view property, float value) {
    if (auto it = Find(floats_, property); it != floats_.end())
        it->second = value;
    else
        floats_.emplace_back(std::string(property), value);
}

float Material::GetFloat(std::string_view property, float fallback) const {
    auto it = Find(floats_, property);
    return it != floats_.end() ? it->second : fallback;
}

bool Material::HasProperty(std::string_view property) const {
    return Find(colors_, property) != colors_.end() || Find(floats_, property) != floats_.end();
}

} // namespace engine::visual
