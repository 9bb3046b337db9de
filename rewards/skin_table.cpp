/*
 * Turns the constant list of looks into the DataSkin records used by the shop and the tiles. Each
 * call makes new materials, so tables from separate calls share none.
 */
#include "rewards/skin_table.h"

#include "engine/core/math.h"

namespace tenfold {

namespace {

struct Look {
    const char* name;
    unsigned color; // 0xRRGGBB
    const char* pattern;
    int price;
    // Rewarded ads to watch for the skin, copied to rewardsMaximum.
    int ads;
};

// Dearer skins ask for more coins and more ads alike.
constexpr Look LOOKS[] = {
    {"DEFAULT", 0x2E9E6B, "plain", 0, 0},       {"RED", 0xE53935, "stripes", 500, 2},
    {"BLUE", 0x1E88E5, "dots", 800, 3},         {"YELLOW", 0xFDD835, "checker", 1000, 3},
    {"PURPLE", 0x8E24AA, "zigzag", 1500, 4},    {"ORANGE", 0xFB8C00, "stars", 2000, 4},
    {"PINK", 0xEC407A, "hearts", 2500, 5},      {"BLACK", 0x262626, "flames", 3000, 5},
    {"WHITE", 0xF2F2F2, "camouflage", 4000, 6}, {"GOLD", 0xFFC107, "diamonds", 5000, 8},
};

std::string Lower(const char* name) {
    std::string out;
    for (const char* c = name; *c; ++c)
        out += static_cast<char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    return out;
}

} // namespace

std::vector<DataSkin> SkinTable() {
    std::vector<DataSkin> table;
    for (const Look& look : LOOKS) {
        DataSkin skin;
        // The size before the push gives 0, 1, 2 and so on, keeping id equal to index. Ownership
        // and ad progress are stored by id, so inserting or reordering rows would hand them to
        // other skins.
        skin.id = static_cast<int>(table.size());
        skin.nameSkin = look.name;
        const std::string lower = Lower(look.name);
        // Asset names follow from the row: RED gives "Skin_red", "figure_red" and
        // "pattern_stripes".
        skin.material = std::make_shared<engine::visual::Material>("Skin_" + lower);
        skin.material->SetColor(engine::visual::Material::BASE_COLOR, engine::Color::Hex(look.color));
        skin.material->mainTexture = std::string("pattern_") + look.pattern;
        skin.imgSkin = "figure_" + lower;
        skin.price = look.price;
        skin.rewardsMaximum = look.ads;
        skin.skinUsing = skin.id == 0;
        table.push_back(std::move(skin));
    }
    return table;
}

} // namespace tenfold
