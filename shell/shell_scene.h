#pragma once
// The shell of a level scene: the level manager, the canvas with every shell screen, and
// the screen switcher. Each level scene is its minigame plus this; the minigame's builder
// fills in the level manager's references and its own in-game panel.
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "shell/enums.h"

namespace tenfold {

class Gamemanager;
class UIManager;
class HomeUI;
class GamePlayUI;
class WinUI;
class LoseUI;
class PopUpComplete;

struct ShellScene {
    Gamemanager* gamemanager = nullptr;
    UIManager* uiManager = nullptr;
    engine::GameObject* canvas = nullptr; // "Canvas"
    engine::GameObject* popUp = nullptr;  // "Canvas/PopUp", where pop-up panels go
    HomeUI* homeUI = nullptr;
    GamePlayUI* gamePlay = nullptr;
    WinUI* winUI = nullptr;
    LoseUI* loseUI = nullptr;
    PopUpComplete* popUpComplete = nullptr;
};

// Call from the scene's builder. A level manager already in the scene is kept as it is;
// otherwise one is made for `stage` on `map`. The switcher opens the first screen when the
// scene wakes, after the builder has returned.
ShellScene BuildShell(engine::Scene& scene, Stages stage, NameMap map);

// The screens, each under `parent` and hidden; used by BuildShell.
HomeUI* BuildHomeScreen(engine::GameObject* parent);
GamePlayUI* BuildGamePlayScreen(engine::GameObject* parent);
WinUI* BuildWinScreen(engine::GameObject* parent);
LoseUI* BuildLoseScreen(engine::GameObject* parent);
PopUpComplete* BuildSeasonPopUp(engine::GameObject* parent);
// The settings panel as `name`, hidden, with its two toggles and its close button.
engine::GameObject* BuildSettingsPanel(engine::GameObject* parent, const char* name);

} // namespace tenfold
