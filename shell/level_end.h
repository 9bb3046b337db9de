#pragma once
// The steps a minigame's manager takes to end a level, in the order it chooses (some at
// once, some after a delay). Each skips what the run lacks: a level opened in a test may
// have no sound player or screens.
namespace tenfold {

// The manager's map goes inactive: the level leaves the picture behind the result.
void HideLevelMap();
void StopAllSounds();
// The win jingle plays and the running loop stops.
void PlayWinSounds();
// The run learns the level is over and the win screen opens after `delaySeconds`.
void ShowWin(float delaySeconds);
// The run learns the level is over and the lose screen opens after `delaySeconds`.
void ShowLose(float delaySeconds);

} // namespace tenfold
