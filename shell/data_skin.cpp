#include "shell/data_skin.h"

namespace tenfold {

std::vector<DataSkin> DefaultSkins() {
    DataSkin basic;
    basic.nameSkin = "DEFAULT";
    basic.material = "Skin_Default";
    basic.imgSkin = "skin_default";
    basic.id = 0;
    return {basic};
}

} // namespace tenfold
