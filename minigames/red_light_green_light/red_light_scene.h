#pragma once
// The red-light level scene, built in code: the field and its finish line, the doll with
// its head, lamps, countdown and guards, the runners, the course's obstacle stage, the
// cameras and the navigation mesh. The level-scene registration calls it with the scene's
// level manager before the shell is added, and dresses the in-game panel after.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class BombRange;
class CameraFollow;
class Detector;
class Gamemanager;
class GreenGameLevel;
class ObstacleRange;
class enemies;
class player;
struct ShellScene;

struct RedLightScene {
    Detector* detector = nullptr;
    player* runner = nullptr;
    std::vector<enemies*> bots;
    engine::GameObject* map = nullptr;    // what the result hides
    engine::GameObject* finish = nullptr; // the "Finish" volume
    engine::GameObject* startArea = nullptr;
    GreenGameLevel* level = nullptr;
    ObstacleRange* obstacles = nullptr;
    BombRange* bombRange = nullptr;
    CameraFollow* camera = nullptr;
};

inline constexpr int RED_LIGHT_BOTS = 9;
inline constexpr int RED_LIGHT_GUARDS = 3;
inline constexpr int RED_LIGHT_LAMPS = 5;

// Sets the level manager's bots, player, body to dress and map.
RedLightScene BuildRedLightGreenLight(engine::Scene& scene, Gamemanager& manager);
// The light gauges of the in-game screen, labelled; call after BuildShell.
void DressRedLightPanel(const ShellScene& shell);

} // namespace tenfold
