#pragma once
// The plate jumping level scene, built in code: the drop with the arena far below, the
// plates' manager (the grid itself is made as the match wakes, by the level counter), the
// three floating screens, the player and the bot template, the match, the camera, and the
// labels of the in-game panel.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class Gamemanager;
class JumpingGameCharacter;
class JumpingGameManager;
class JumpingGameTextures;
class JumpingGameUI;
class PlatesManager;
class ScreenController;
struct ShellScene;

struct JumpingScene {
    engine::GameObject* map = nullptr;
    JumpingGameManager* match = nullptr;
    PlatesManager* plates = nullptr;
    JumpingGameTextures* textures = nullptr;
    JumpingGameCharacter* player = nullptr;
    std::vector<ScreenController*> screens;
};

// Sets the level manager's map and the body to dress.
JumpingScene BuildPlateJumping(engine::Scene& scene, Gamemanager& manager);
// The two labels under the in-game screen's plate jumping panel; call after BuildShell.
JumpingGameUI* BuildJumpingPanel(const ShellScene& shell);

} // namespace tenfold
