/*
 * Builds a one-entry table with a new material on each call, so recolouring the skin of one table
 * leaves other tables unchanged.
 */
#include "shell/data_skin.h"

namespace tenfold {

std::vector<DataSkin> DefaultSkins() {
    DataSkin basic;
    basic.nameSkin = "DEFAULT";
    basic.material = std::make_shared<engine::visual::Material>("Skin_Default");
    basic.material->SetColor(engine::Color::Hex(0x1F9E89)); // the tracksuit green
    basic.imgSkin = "figure_default";
    basic.id = 0;
    return {basic};
}

} // namespace tenfold
