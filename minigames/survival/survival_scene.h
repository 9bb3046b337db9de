#pragma once
// The survival level scene, built in code: the walled arena with its pillars, navigation
// mesh, spawn points and guards; the player's fighter and the bot template; the match, the
// pickups and the thrown weapons with their pools; the follow camera; and the survival panel
// of the in-game screen.
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "minigames/survival/survival_names.h"

namespace tenfold {

class CameraFollow;
class Gamemanager;
class SurvivalEntityManager;
class SurvivalGameCharacter;
class SurvivalGameEnemies;
class SurvivalGameManager;
struct ShellScene;

struct SurvivalSettings {
    // Where bots may appear, and so the most bots a level has: the arena's own 24 are reached
    // at level 5 (22 wanted) and filled from level 6 on. More only for measuring.
    int spawnPoints = survival::SPAWN_POINTS;
};

struct SurvivalScene {
    SurvivalGameManager* match = nullptr;
    SurvivalEntityManager* entities = nullptr;
    SurvivalGameEnemies* roster = nullptr;
    SurvivalGameCharacter* player = nullptr;
    CameraFollow* camera = nullptr;
    engine::GameObject* map = nullptr; // the arena's centre, and what the result hides
};

// Sets the level manager's body to dress and map.
SurvivalScene BuildSurvival(engine::Scene& scene, Gamemanager& manager,
                            const SurvivalSettings& settings = {});
// The fighters-left and kill counters on the in-game screen; call after BuildShell.
void DressSurvivalPanel(const ShellScene& shell);

} // namespace tenfold
