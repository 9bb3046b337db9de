#pragma once
// The names the bomb tag scene shares: its layers and the fuse.
namespace tenfold::bombtag {

inline constexpr const char* LAYER_CHARACTER = "Character"; // the player
inline constexpr const char* LAYER_ENEMY = "Enemy";         // the bots
inline constexpr const char* LAYER_GROUND = "Ground";

inline constexpr float FRESH_FUSE = 10.0f;   // seconds of a newly dealt bomb
inline constexpr float FUSE_STEP = 3.0f;     // every hand-over shortens the fuse by this; also the fast tick
inline constexpr float HAND_OVER_GAP = 1.0f; // seconds both fighters stay untouchable

} // namespace tenfold::bombtag
