#pragma once
// The rewards' part of a level scene: the lucky wheel, the skin shop with its preview model,
// the daily reward, the season welcome and the rating request, and the skin table, all
// wired to the shell's references to them.
#include "engine/scene/game_object.h"
#include "shell/shell_scene.h"

namespace tenfold {

class SpinUI;
class ShopSkinUI;
class PopUpDaily;
class PopUpWelcome;
class PopUpRate;

// Each under `parent`, hidden, named after its class.
SpinUI* BuildSpinScreen(engine::GameObject* parent);
ShopSkinUI* BuildShopScreen(engine::GameObject* parent);
PopUpDaily* BuildDailyPopUp(engine::GameObject* parent);
PopUpWelcome* BuildWelcomePopUp(engine::GameObject* parent);
PopUpRate* BuildRatePopUp(engine::GameObject* parent);

// Everything above in the shell's canvas, the skin table in the level manager, and the
// switcher, the win screen and the season pop-up told of them. Call from a level scene's
// builder after BuildShell, before the scene wakes.
void InstallRewards(ShellScene& shell);

} // namespace tenfold
