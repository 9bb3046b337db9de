#pragma once
// The names and sizes the survival scene shares: its layers, the weapon kinds and the arena.
namespace tenfold {

// The weapon kinds; the value indexes every per-weapon list.
enum class AblityType { Knife = 0, Axe = 1, Spear = 2 };
inline constexpr int ABLITY_COUNT = 3;

} // namespace tenfold

namespace tenfold::survival {

inline constexpr const char* LAYER_CHARACTER = "Character"; // the player
inline constexpr const char* LAYER_ENEMY = "Enemy";         // the bots
inline constexpr const char* LAYER_GROUND = "Ground";       // the floor and the walls
inline constexpr const char* LAYER_BOSS = "Boss";           // the guards
inline constexpr const char* LAYER_WEAPON = "Weapon";       // weapons in flight

inline constexpr const char* STATE_WHYYY = "Whyyy"; // the guard's bool and its animation

inline constexpr float ARENA_HALF = 15.0f; // metres from the centre to a wall
inline constexpr int SPAWN_POINTS = 24;    // the arena's own, so the most bots a real level has

} // namespace tenfold::survival
