/*
 * Shows and hides the menu and the minigame panels through weak references checked at each use, so
 * a target that is gone is skipped.
 */
#include "framework/game_canvas_manager.h"

namespace tenfold {

void GameCanvasManager::Start() {
    ActiveUIMenu();
    // Pointers to the members, since a list of Weak values would copy them.
    for (auto* panel : {&survivalGameUI, &jumpingGameUI, &bombGameUI, &hideAndSeekGameUI, &marbleGameUI})
        SetShown(*panel, false);
}

void GameCanvasManager::SetLevel(int level) {
    if (UICanvas* menu = UIMenu.Get()) menu->SetLevelText(level);
}

void GameCanvasManager::ActiveUIMenu() {
    if (UICanvas* menu = UIMenu.Get()) menu->gameObject().SetActive(true);
}

void GameCanvasManager::DeActiveUIMenu() {
    if (UICanvas* menu = UIMenu.Get()) menu->gameObject().SetActive(false);
}

} // namespace tenfold
