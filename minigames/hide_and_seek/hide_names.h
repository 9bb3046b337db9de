#pragma once
// The names and sizes the hide and seek scene, its components and its autopilot share.
namespace tenfold::hide {

inline constexpr const char* LAYER_CHARACTER = "Character"; // the player
inline constexpr const char* LAYER_ENEMY = "Enemy";         // the bot hiders
inline constexpr const char* LAYER_GROUND = "Ground";
inline constexpr const char* LAYER_WALL = "Wall"; // stops the seekers' sight
inline constexpr const char* LAYER_BOSS = "Boss"; // the seekers, unseen by their own cones

// The in-game panel's labels, under the in-game screen's "hideAndSeekGameUI".
inline constexpr const char* PANEL_TIME = "hideAndSeekGameUI/Clock/timeText";
inline constexpr const char* PANEL_LEFT = "hideAndSeekGameUI/HidersLeft/enemyLeftText";

inline constexpr float MAP_HALF = 22.0f;      // metres from the centre to the outer wall
inline constexpr float WALL_HEIGHT = 2.4f;    // taller than a fighter: a wall hides
inline constexpr float CONE_HEIGHT = 0.9f;    // the rays run at a fighter's waist
inline constexpr float SEEKER_SPEED = 1.5f;   // metres per second before the countdown speeds it up
inline constexpr float SEEKER_REACH = 0.9f;   // radius of the catching volume
inline constexpr float VISION_ANGLE = 60.0f;  // degrees
inline constexpr int HIDER_SPAWN_POINTS = 20; // the most bot hiders a level has
inline constexpr int SEEKER_SPAWN_POINTS = 4; // the most seekers a level has

} // namespace tenfold::hide
