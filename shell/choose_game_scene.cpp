/*
 * Connects the minigame buttons to their click handlers and loads a chosen scene by name.
 */
#include "shell/choose_game_scene.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace tenfold {

void ChooseGameScene::Awake() {
    const std::pair<engine::Weak<engine::ui::Button>*, void (ChooseGameScene::*)()> wiring[] = {
        {&survivalGame, &ChooseGameScene::OnSurvivalClick},
        {&bombGame, &ChooseGameScene::OnBombClick},
        {&jumpingGame, &ChooseGameScene::OnJumpingClick},
        {&hideAndSeekGame, &ChooseGameScene::OnHideAndSeekClick},
        {&marbleGame, &ChooseGameScene::OnMarbleClick},
    };
    // A button the scene does not have is skipped, and the others still work.
    for (auto& [button, method] : wiring)
        if (auto* b = button->Get()) b->onClick.AddListener(this, method);
}

void ChooseGameScene::Open(std::string_view scene) {
    // An unknown name only logs a warning, and the present scene stays loaded.
    WARN_RETURN_IF(!world().scenes.HasScene(scene),
                   "choose game: the scene \"" + std::string(scene) + "\" is not in the build");
    world().scenes.LoadScene(scene);
}

} // namespace tenfold
