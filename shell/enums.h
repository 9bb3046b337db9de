#pragma once
// The enumerations every level scene uses, stored and compared as 32-bit integers.
#include <cstdint>
#include <string_view>

namespace tenfold {

// Which minigame a level scene holds.
enum class Stages : std::int32_t {
    green = 0,
    candy = 1,
    pull = 2,
    glass = 3,
    bomb = 4,
    survival = 5,
    jumping = 6,
    hideandseek = 7,
    marble = 8,
    paper = 9,
};

// The shell screens and in-game panels switched by `UIManager.ShowUI`.
enum class MenuUI : std::int32_t {
    None = 0,
    HomeUI = 1,
    GamePlay = 2,
    Green = 3,
    Pull = 4,
    Bomb = 5,
    HideAndSeek = 6,
    Jumping = 7,
    Survival = 8,
    Marble = 9,
    Paper = 10,
    SpinUI = 11,
    WinUI = 12,
    LoseUI = 13,
    ShopSkinUI = 14,
    Daily = 15,
};

// A level scene's map. Only MAP1 changes behaviour: its bots are revealed one by one.
enum class NameMap : std::int32_t {
    MAP1 = 0,
    MAP2 = 1,
    MAP3 = 2,
    MAP4 = 3,
    MAP5 = 4,
    MAP6 = 5,
    MAP7 = 6,
    MAP8 = 7,
    MAP9 = 8,
    MAP10 = 9,
};

// The name as written ("HomeUI", "GamePlay"); "None" for a value outside the enumeration.
std::string_view ToString(MenuUI screen);

} // namespace tenfold
