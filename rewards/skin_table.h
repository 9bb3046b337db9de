#pragma once
// The skin table every level scene shares: index = `id`, entry 0 owned by every player.
// Each skin is its own look for the player's body: a material with its "_BaseColor" and a
// pattern (the material's main texture, which the renderer draws over the colour).
#include <vector>

#include "shell/data_skin.h"

namespace tenfold {

std::vector<DataSkin> SkinTable();

} // namespace tenfold
