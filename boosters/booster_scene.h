#pragma once
// The boosters' part of a level scene: the offer on the home screen and the bar on the
// in-game screen, wired to the shell's references to them.
#include "engine/scene/game_object.h"
#include "shell/shell_scene.h"

namespace tenfold {

class PopUpBooster;
class BoosterUI;

// The offer, named "PopUpBooster", under `parent` (the home screen).
PopUpBooster* BuildBoosterOffer(engine::GameObject* parent);
// The bar, named "BoosterUI", under `parent` (the in-game screen).
BoosterUI* BuildBoosterBar(engine::GameObject* parent);
// Both, under the shell's home and in-game screens, and the shell told of them. Call from a
// level scene's builder after BuildShell.
void InstallBoosters(ShellScene& shell);

} // namespace tenfold
