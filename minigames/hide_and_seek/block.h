#pragma once
// A rectangle of the patrol area on the ground, and the cutting of the whole area into the
// cells a seeker patrols, row by row.
#include <vector>

#include "engine/core/math.h"

namespace tenfold {

struct Block {
    engine::Vector3 bottomLeftPosition;
    engine::Vector3 topRightPosition;
    float sizeX = 0;
    float sizeZ = 0;
};

// `numberRow` strips along x, each cut into `numberCol` along z; none when either is 0 or less.
std::vector<Block> CutBlocks(const Block& bigMap, int numberRow, int numberCol);

} // namespace tenfold
