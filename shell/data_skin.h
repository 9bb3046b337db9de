#pragma once
// One skin of the skin table; index in the table = `id`. The table is the same in every
// level scene; entry 0 is the skin every player owns.
#include <memory>
#include <string>
#include <vector>

#include "engine/visual/material.h"

namespace tenfold {

struct DataSkin {
    std::string nameSkin;                               // in analytics events
    std::shared_ptr<engine::visual::Material> material; // put on the player's body
    std::string imgSkin;                                // sprite of the shop tile and the wheel prize
    int rewardsMaximum = 0;                             // rewarded ads that unlock it
    int price = 0;                                      // coins
    bool skinCurrent = false;
    bool skinUsing = false;
    int id = 0;
};

// The table a level scene starts with until the shop brings its own: the skin everyone owns.
std::vector<DataSkin> DefaultSkins();

} // namespace tenfold
