#pragma once
// The canvas of a standalone minigame scene: the menu, the joystick, the tap button and
// the panels of five minigames. It opens on the menu with every minigame panel hidden.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "framework/korva_singleton.h"
#include "framework/ui_canvas.h"

namespace tenfold {

class GameCanvasManager final : public KorvaSingleton<GameCanvasManager> {
public:
    engine::Weak<engine::ui::Joystick> joystick;
    engine::Weak<engine::ui::Button> tapButton;
    engine::Weak<UICanvas> UIMenu;
    engine::Weak<engine::GameObject> survivalGameUI;
    engine::Weak<engine::GameObject> jumpingGameUI;
    engine::Weak<engine::GameObject> bombGameUI;
    engine::Weak<engine::GameObject> hideAndSeekGameUI;
    engine::Weak<engine::GameObject> marbleGameUI;

    void SetLevel(int level);
    void ActiveUIMenu();
    void DeActiveUIMenu();
    void SetActiveBombGameUI(bool active) { SetShown(bombGameUI, active); }
    void SetActiveJumpingGameUI(bool active) { SetShown(jumpingGameUI, active); }
    void SetActiveSurvivalGameUI(bool active) { SetShown(survivalGameUI, active); }
    void SetActiveHideAndSeekGameUI(bool active) { SetShown(hideAndSeekGameUI, active); }
    void SetActiveMarbleGameUI(bool active) { SetShown(marbleGameUI, active); }

protected:
    void Start() override;

private:
    static void SetShown(const engine::Weak<engine::GameObject>& panel, bool active) {
        if (engine::GameObject* go = panel.Get()) go->SetActive(active);
    }
};

} // namespace tenfold
