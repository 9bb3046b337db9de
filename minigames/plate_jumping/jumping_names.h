#pragma once
// The names the plate jumping scene, its components and its autopilot share.
namespace tenfold::jumping {

inline constexpr const char* LAYER_CHARACTER = "Character"; // the player
inline constexpr const char* LAYER_ENEMY = "Enemy";         // the bots
inline constexpr const char* LAYER_GROUND = "Ground";       // the plates

// Scene objects the autopilot looks at: each plate's picture holder, each picture by the
// name of what it shows, and the face of a floating screen.
inline constexpr const char* PLATE = "Plate";
inline constexpr const char* PLATE_CONTAINER = "container";
inline constexpr const char* SCREEN = "ScreenController";
inline constexpr const char* SCREEN_FACE = "spriteRendererParent";
inline constexpr const char* PICTURE = "picture";

// The panel's labels, under the in-game screen's "jumpingGameUI".
inline constexpr const char* ENEMY_LEFT_TEXT = "jumpingGameUI/numberEnemyLeftText";
inline constexpr const char* ROUND_TEXT = "jumpingGameUI/roundText";

inline constexpr int PICTURE_COUNT = 6;     // pictures 0..5 are drawn
inline constexpr int TARGET_CANDIDATES = 9; // targets lie among the first nine plates

} // namespace tenfold::jumping
