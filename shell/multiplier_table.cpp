#include "shell/multiplier_table.h"

namespace tenfold {

std::optional<int> MultiplierAmount(float x, bool doubled) {
    int amount;
    // The middle zone reaches 73 to the right but only 72.5 to the left.
    if ((x > 216 && x <= 360) || (x >= -360 && x < -216))
        amount = 200;
    else if ((x > 73 && x <= 216) || (x >= -216 && x < -72.5f))
        amount = 300;
    else if (x >= -72.5f && x <= 73)
        amount = 500;
    else
        return std::nullopt;
    return doubled ? amount * 2 : amount;
}

} // namespace tenfold
