#pragma once
// The tug-of-war level scene, built in code: two cliffs with a gap between them, the rope rig
// carrying both teams over it with the trigger volume in the gap, the opening and play
// cameras, and the gauge panel of the in-game screen.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class Gamemanager;
class PullGameUI;
class pullControl;
struct ShellScene;

struct TugScene {
    pullControl* control = nullptr;
    engine::GameObject* rope = nullptr; // `moveObj`
};

// Sets the level manager's body to dress (the player's own member of the team).
TugScene BuildTugOfWar(engine::Scene& scene, Gamemanager& manager);
// The gauge under the in-game screen's tug-of-war panel; call after BuildShell.
PullGameUI* BuildTugPanel(const ShellScene& shell);

} // namespace tenfold
