#pragma once
// The names the candy scene, its components and its autopilot share.
namespace tenfold::candy {

inline constexpr const char* PARAM_BLEND = "Blend"; // the guard's animator
inline constexpr const char* TRIGGER_FIRE = "Fire";
inline constexpr const char* STATE_VICTORY = "Victory"; // the player's character
inline constexpr const char* STATE_DIE = "Die";
inline constexpr const char* SOUND_CRACK = "Slap";        // a fragment breaking off
inline constexpr const char* SOUND_SHAPE = "BrokenGlass"; // the shape cracking
inline constexpr const char* TIMER = "objTime";

} // namespace tenfold::candy
