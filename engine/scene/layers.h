#pragma once
// Named layers (0..31) and masks built from names.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    Layers() {
        names_[0] = "Default";
        names_[1] = "TransparentFX";
        names_[2] = "Ignore Raycast";
        names_[4] = "Water";
        names_[5] = "UI";
    }
    // -1 when no layer has that name.
    int NameToLayer(std::string_view name) const {
        for (int i = 0; i < 32; ++i)
            if (!names_[i].empty() && names_[i] == name) return i;
        return -1;
    }
    const std::string& LayerToName(int layer) const {
        static const std::string none;
        return layer >= 0 && layer < 32 ? names_[layer] : none;
    }
    // Names a free layer (or returns the existing one); -1 when all 32 are taken.
    int Define(std::string_view name) {
        if (int l = NameToLayer(name); l >= 0) return l;
        for (int i = 8; i < 32; ++i)
            if (names_[i].empty()) {
                names_[i] = std::string(name);
                return i;
            }
        return -1;
    }
    std::uint32_t GetMask(std::initializer_list<std::string_view> names) const {
        std::uint32_t mask = 0;
        for (auto n : names)
            if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
        return mask;
    }

private:
    std::array<std::string, 32> names_;
};

} // namespace engine
