#pragma once
// How plate jumping grows with its own level counter: the grid, how many plates carry the
// target, the cap on one picture, how many fewer plates flash each round, and where the
// three floating screens hang.
#include <array>

#include "engine/core/math.h"

namespace tenfold {

struct JumpingLevel {
    int width = 3;
    int height = 3;
    int minNumberTruePlate = 1;
    int maxNumberTruePlate = 3;
    int maxSamePlateResult = 3;
    int numberShowPlateDecreaseEachRound = 2;
    std::array<engine::Vector3, 3> screens;
};

// Levels from 5 up, and any below 1, take the 5 × 5 row.
JumpingLevel JumpingLevelFor(int level);

// Plates shown per flash in round `round` (0-based) without the show booster.
int PlatesShownPerFlash(int plates, int decrease, int round);

} // namespace tenfold
