#pragma once
// The paper-flipping level scene, built in code: the schoolyard dirt, the folded paper on
// it, the player and the red soldier with their papers, the camera rig and its five moves,
// the closing timelines and the manager. The level-scene registration calls it with the
// scene's level manager before the shell is added, and builds the paper panel after.
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class CameraFollow;
class Gamemanager;
class PaperGameEntity;
class PaperGameManager;
class PaperOnDirt;
struct ShellScene;

struct PaperScene {
    PaperGameManager* manager = nullptr;
    PaperGameEntity* character = nullptr;
    PaperGameEntity* soldier = nullptr;
    PaperOnDirt* ground = nullptr; // the paper on the ground
    CameraFollow* camera = nullptr;
    engine::GameObject* map = nullptr; // what the result hides
};

// Sets the level manager's body to dress and map.
PaperScene BuildPaperFlipping(engine::Scene& scene, Gamemanager& manager);
// The paper panel of the in-game screen and its screen component; call after BuildShell.
void BuildPaperPanel(const ShellScene& shell);

} // namespace tenfold
