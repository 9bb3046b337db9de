/*
 * Carries a level's result, after a delay, to a screen or, in practice, back to the chooser. Both
 * paths first claim the result from the scene's UIManager, and a refused claim schedules nothing.
 * ClickChoice only checks the choice and plays the click, so a handler must also call TakeChoice
 * to close it.
 */
#include "shell/result_ui.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"
#include "shell/analytics_names.h"
#include "shell/gamemanager.h"
#include "shell/practice.h"
#include "shell/pre_consts.h"
#include "shell/prefs.h"
#include "shell/run_tally.h"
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
    // Without a manager the event carries the name of `Stages::green`.
    const std::string levelName = PreConsts::LevelName(manager ? manager->levels : Stages::green);
    LogAnalytics(world(), LevelEvent(prefix, Prefs::SAVELEVELSHOW()) + "_" + levelName);
}

void ResultUI::DecideResultOrPractice(std::string_view by, std::string method, float delay, bool won,
                                      std::function<void()> open) {
    if (!InPractice()) {
        DecideResult(by, std::move(method), delay, std::move(open));
        return;
    }
    DecideResult(by, std::move(method), delay, [this, won] { EndPractice(won); });
}

void ResultUI::EndPractice(bool won) {
    engine::Log::Info(std::string("practice: ") + (won ? "won" : "lost") + "; back to the game chooser");
    RunTally& tally = world().System<RunTally>();
    // Must come before LoadScene: the tally's load listener counts a level only if its result is
    // already pending.
    won ? tally.LevelWon() : tally.LevelLost();
    world().clock.timeScale = 1.0f; // a minigame may have frozen its ending
    world().scenes.LoadScene(CHOOSE_GAME_SCENE);
}

bool ResultUI::ClickChoice() {
    if (choiceTaken_) return false;
    if (SoundPlayer* sound = SoundPlayer::Get()) sound->Click();
    return true;
}

void ResultUI::TakeChoice() {
    // The flag blocks ClickChoice even where a button is missing.
    choiceTaken_ = true;
    for (engine::ui::Button* b : ChoiceButtons())
        if (b) b->SetInteractable(false);
}

} // namespace tenfold
