#pragma once
// Names the paper-flipping scene and its components agree on: layers, animator states and
// events, the camera rig's moves and the panel's elements.
namespace tenfold::paper {

inline constexpr const char* LAYER_GROUND = "Ground";
inline constexpr const char* LAYER_OBJECT = "Object";
inline constexpr const char* LAYER_FLYING = "Paper"; // the slammed paper

// Camera rig moves, played by name.
inline constexpr const char* CAM_START = "PaperStart";
inline constexpr const char* CAM_PLAYER_SMASH = "PaperPlayerSmash";
inline constexpr const char* CAM_SOLDIER_SMASH = "PaperSoldierSmash";
inline constexpr const char* CAM_TURN_TO_PLAYER = "TurnToPlayerTurn";
inline constexpr const char* CAM_GAME_END = "PaperGameEnd";

// Throwers' clips call these.
inline constexpr const char* EVENT_RELEASE_PAPER = "ReleasePaper";
// Timelines' signals.
inline constexpr const char* SIGNAL_WIN = "Win";
inline constexpr const char* SIGNAL_LOSE = "Lose";
inline constexpr const char* SIGNAL_DEAD_EFFECT = "PlayDeadEffect";
inline constexpr const char* SIGNAL_TAPS_ON = "onTimelineDoneInGame";

// The panel, under "GamePlayUI/paperGameUI".
inline constexpr const char* UI_TAB_BUTTON = "tabButton";
inline constexpr const char* UI_RUN_OBJECT = "runObject";
inline constexpr const char* UI_CENTRE_ZONE = "centreZone";

} // namespace tenfold::paper
