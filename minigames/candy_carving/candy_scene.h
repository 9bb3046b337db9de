#pragma once
// The candy-carving level scene, built in code: the table, the candy box with its lid and one
// sheet per shape inside it, the guard who runs the level, the player's character, the
// cameras, and the countdown on the in-game screen.
#include "engine/scene/scene.h"

namespace tenfold {

class Gamemanager;
class candySoilder;
struct ShellScene;

// Sets the level manager's player and body to dress.
candySoilder* BuildCandyCarving(engine::Scene& scene, Gamemanager& manager);
// The countdown on the in-game screen; call after BuildShell.
void BuildCandyPanel(const ShellScene& shell);

} // namespace tenfold
