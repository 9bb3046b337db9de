/*
 * Supplies the built-in picture list, in which a picture's position is its value: Circle is 0 and
 * Bars is 5.
 */
#include "minigames/plate_jumping/jumping_game_textures.h"

namespace tenfold {

std::vector<JumpingPicture> JumpingGameTextures::DefaultPictures() {
    using engine::Color;
    return {
        {"Circle", Color::Hex(0xE63946)}, {"Square", Color::Hex(0x1D4ED8)}, {"Diamond", Color::Hex(0xFFC300)},
        {"Cross", Color::Hex(0x2DC653)},  {"Ring", Color::Hex(0x9B5DE5)},   {"Bars", Color::Hex(0xFF7A00)},
    };
}

} // namespace tenfold
