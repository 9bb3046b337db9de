#pragma once
// Names and measures the glass-bridge scene and its components agree on: layers, the
// jumper's animator, and the world heights and distances of the bridge as built.
namespace tenfold::glass {

inline constexpr const char* LAYER_PLAYER = "Player";
inline constexpr const char* LAYER_SHARDS = "Glass";    // the shards of every panel
inline constexpr const char* LAYER_STEPS = "GlassStep"; // the landing volume of every panel

// The jumper's animator.
inline constexpr const char* TRIGGER_READY = "Ready";
inline constexpr const char* PARAM_JUMP_FLY = "JumpFly";
inline constexpr const char* TRIGGER_JUMP_GOAL = "JumpGoal";
inline constexpr const char* STATE_FALL = "Fall";

// World heights: the bridge's walking surface, the second jump of a double step, the end platform.
inline constexpr float BRIDGE_Y = 29.7f;
inline constexpr float DOUBLE_STEP_Y = 30.2f;
inline constexpr float GOAL_Y = 31.0f;
// One jump forward, which is one row of the bridge; the start platform lies one jump before row 0.
inline constexpr float JUMP_Z = 5.3f;
inline constexpr float GOAL_JUMP_Z = 6.0f;
inline constexpr float START_Z = 0.0f;

// Landing x of the three positions of a three-panel row, and of the two sides of a two-panel row.
inline constexpr float TRIPLE_X[3] = {-4.0f, 0.0f, 4.0f};
inline constexpr float COUPLE_X[2] = {-2.0f, 2.0f};

} // namespace tenfold::glass
