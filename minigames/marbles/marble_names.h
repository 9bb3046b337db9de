#pragma once
// Names the marbles scene and its components agree on: layers, animator states,
// parameters and the animation events the clips call.
namespace tenfold::marbles {

inline constexpr const char* LAYER_CHARACTER = "Character"; // the marbles
inline constexpr const char* LAYER_GROUND = "Ground";       // the board and the floor

// The thrower's animator.
inline constexpr const char* STATE_IDLE = "Idle";
inline constexpr const char* STATE_THROW = "Throw";
inline constexpr const char* STATE_DANCE = "dance";
inline constexpr const char* STATE_DIE = "die";
inline constexpr const char* PARAM_THROW_MARBLE = "ThrowMarble";
inline constexpr const char* EVENT_THROW_MARBLE = "ThrowMarble"; // the release
inline constexpr const char* EVENT_END_THROW = "OnEndAnimThrow";

// The guard's animator.
inline constexpr const char* STATE_DEFEAT = "Defeat";
inline constexpr const char* STATE_FIRE = "fire";

// The camera rig's opening.
inline constexpr const char* STATE_CAMERA_MARBLE = "Marble";

} // namespace tenfold::marbles
