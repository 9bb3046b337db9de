#pragma once
// The bomb tag level scene, built in code: the walled arena with its navigation mesh, the
// spawn points, the player's fighter, the bot roster with its template, the match, the
// explosion, the follow camera, and the bomb tag panel of the in-game screen.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class BombGameCharacter;
class BombGameEnemies;
class BombGameEntityManager;
class BombGameManager;
class CameraFollow;
class Gamemanager;
struct ShellScene;

struct BombTagSettings {
    // Where bots may appear, and so the most bots a level has; the level table asks for at
    // most 18 up to its fifth level, and more later.
    int spawnPoints = 18;
};

struct BombTagScene {
    BombGameManager* match = nullptr;
    BombGameEntityManager* entities = nullptr;
    BombGameEnemies* roster = nullptr;
    BombGameCharacter* player = nullptr;
    CameraFollow* camera = nullptr;
    engine::GameObject* map = nullptr; // what the result hides
};

inline constexpr int BOMB_TAG_MAX_SPAWN_POINTS = 54;
inline constexpr float BOMB_TAG_ARENA_HALF = 13.0f; // metres from the centre to a wall

// Sets the level manager's body to dress and map.
BombTagScene BuildBombTag(engine::Scene& scene, Gamemanager& manager, const BombTagSettings& settings = {});
// The clock and the fighters-left label on the in-game screen; call after BuildShell.
void DressBombTagPanel(const ShellScene& shell);

} // namespace tenfold
