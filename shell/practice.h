#pragma once
// Practice: a minigame's level scene opened by name from the game chooser and played outside
// the cycle, at the minigame's own counter. Nothing of the cycle moves there (no counter,
// coin, day, piggy-bank coin, level event or interstitial); its result leads back to the
// chooser.
#include "shell/enums.h"

namespace tenfold {

inline constexpr const char* CHOOSE_GAME_SCENE = "ChooseGameScene";

// The chooser's scene for `stage` ("Marble Game"), or nullptr when the chooser offers none.
const char* PracticeSceneName(Stages stage);

// Whether the level being played is practice.
bool InPractice();

} // namespace tenfold
