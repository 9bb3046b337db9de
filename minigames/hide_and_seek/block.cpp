/*
 * Cuts a ground rectangle into equal cells, with cell (i, j) at index i * numberCol + j of the
 * result.
 */
#include "minigames/hide_and_seek/block.h"

namespace tenfold {

std::vector<Block> CutBlocks(const Block& bigMap, int numberRow, int numberCol) {
    std::vector<Block> cells;
    // Also keeps the divisions below away from zero.
    if (numberRow <= 0 || numberCol <= 0) return cells;
    const engine::Vector3 bl = bigMap.bottomLeftPosition;
    // An area 20 wide in 4 rows gives w = 5, so row 1 spans 5 to 10 from the left edge.
    const float w = (bigMap.topRightPosition.x - bl.x) / static_cast<float>(numberRow);
    const float l = (bigMap.topRightPosition.z - bl.z) / static_cast<float>(numberCol);
    for (int i = 0; i < numberRow; ++i)
        for (int j = 0; j < numberCol; ++j) {
            const auto fi = static_cast<float>(i), fj = static_cast<float>(j);
            cells.push_back({{bl.x + w * fi, bl.y, bl.z + l * fj},
                             {bl.x + w * (fi + 1), bl.y, bl.z + l * (fj + 1)},
                             w,
                             l});
        }
    return cells;
}

} // namespace tenfold
