#include "shell/result_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/analytics_names.h"
#include "shell/gamemanager.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/shell_services.h"
#include "shell/sound_player.h"
#include "shell/ui_manager.h"

namespace tenfold {

void ResultUI::DecideResult(std::string_view by, std::string method, float delay,
                            std::function<void()> open) {
    UIManager* ui = UIManager::ins.Get();
    WARN_RETURN_IF(!ui, std::string(by) + ": no screen switcher in this scene");
    if (!ui->DecideResult(by)) return;
    Invoke(std::move(method), delay, std::move(open));
}

void ResultUI::LogLevelEvent(const char* prefix) {
    Gamemanager* manager = Gamemanager::ins.Get();
    const std::string levelName = PreConsts::LevelName(manager ? manager->levels : Stages::green);
    LogAnalytics(world(), LevelEvent(prefix, Prefs::SAVELEVELSHOW()) + "_" + levelName);
}

bool ResultUI::ClickChoice() {
    if (choiceTaken_) return false;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    return true;
}

void ResultUI::TakeChoice() {
    choiceTaken_ = true;
    for (engine::ui::Button* b : ChoiceButtons())
        if (b) b->SetInteractable(false);
}

} // namespace tenfold
