/*
 * Fills the day and coin texts from the stored values and moves the player on from a level. The
 * move has two halves that are called separately: SaveNextLevel advances the stored counters, and
 * NextLevel later loads whatever build index is stored by then.
 */
#include "shell/ui_control.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/gamemanager.h"
#include "shell/level_cycle.h"
#include "shell/prefs.h"
#include "shell/shell_texts.h"

namespace tenfold {

void UIControl::Show(bool value) {
    gameObject().SetActive(value);
}

void UIControl::UpdateLevelAndMoney() {
    if (auto* level = textLevel.Get()) level->SetText(DayText(Prefs::SAVELEVELSHOW()));
    if (auto* money = textMoney.Get()) money->SetText(std::to_string(Prefs::SAVEMONEY()));
}

void UIControl::SaveNextLevel() {
    Gamemanager* manager = Gamemanager::ins.Get();
    if (!manager)
        engine::Log::Warning(gameObject().name() + ": no level manager; the level counts as a red-light one");
    AdvanceLevel(manager ? manager->levels : Stages::green);
}

void UIControl::NextLevel() {
    world().clock.timeScale = 1.0f;
    const int stored = Prefs::SAVELEVEL();
    const int level = ValidLevelIndex(stored);
    if (level != stored) {
        engine::Log::Warning("stored level " + std::to_string(stored) + " names no level scene; loading " +
                             std::to_string(level));
        // Storing the replacement keeps the saved index in step with the scene that really runs,
        // for later readers such as WinUI::ShowWinUI.
        Prefs::SetSAVELEVEL(level);
    }
    world().scenes.LoadScene(level);
}

} // namespace tenfold
