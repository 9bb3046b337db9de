#pragma once
// The hide and seek level scene, built in code: the walled map on its navigation mesh with
// the spawn points of hiders and seekers, the player's hider, the templates of the bot
// hiders and of the seekers (each with its vision cone), the match, the follow camera, and
// the hide and seek panel of the in-game screen.
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class CameraFollow;
class Gamemanager;
class HideAndSeekCharacter;
class HideAndSeekEntityManager;
class HideAndSeekGameManager;
struct ShellScene;

struct HideAndSeekScene {
    HideAndSeekGameManager* match = nullptr;
    HideAndSeekEntityManager* entities = nullptr;
    HideAndSeekCharacter* player = nullptr;
    CameraFollow* camera = nullptr;
    engine::GameObject* map = nullptr; // what the result hides
};

// A wall of the map: its centre on the ground and its extent along x and z.
struct HideWall {
    engine::Vector2 at;
    engine::Vector2 size;
};
// The walls inside the outer ones, where hiders duck out of sight.
const std::vector<HideWall>& HideAndSeekInnerWalls();

// Sets the level manager's body to dress and map.
HideAndSeekScene BuildHideAndSeek(engine::Scene& scene, Gamemanager& manager);
// The clock and the hiders-left label on the in-game screen; call after BuildShell.
void DressHideAndSeekPanel(const ShellScene& shell);

} // namespace tenfold
