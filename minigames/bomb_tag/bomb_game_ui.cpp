/*
 * Writes the clock and the fighters-left count to the bomb tag panel, which Find reaches through
 * the UI manager and the gameplay UI, returning null if a link is missing.
 */
#include "minigames/bomb_tag/bomb_game_ui.h"

#include "engine/core/text.h"
#include "engine/scene/game_object.h"
#include "minigames/bomb_tag/bomb_tag_names.h"
#include "shell/clock_flick.h"
#include "shell/game_play_ui.h"
#include "shell/ui_manager.h"

namespace tenfold {

BombGameUI* BombGameUI::Find() {
    UIManager* ui = UIManager::ins.Get();
    GamePlayUI* play = ui ? ui->gamePlay.Get() : nullptr;
    engine::GameObject* panel = play ? play->bombGameUI.Get() : nullptr;
    return panel ? panel->GetComponent<BombGameUI>() : nullptr;
}

void BombGameUI::SetEnemyLeft(int numberEnemyLeft) {
    // The extra one is the player: six bots show as 7.
    if (auto* text = enemyLeftText.Get()) text->SetText(std::to_string(numberEnemyLeft + 1));
}

std::string BombGameUI::ClockText(int time) {
    const int minutes = time / 60;
    const int seconds = time % 60;
    // Both parts are padded to two digits: 75 gives "01:15" and 605 gives "10:05".
    return engine::text::Joined({time < 600 ? "0" : "", std::to_string(minutes), ":", seconds <= 9 ? "0" : "",
                                 std::to_string(seconds)});
}

void BombGameUI::SetTime(int time) {
    // Tested for equality so the flick starts once, as the countdown passes 10.
    if (time == 10)
        if (auto* animator = timerAnimator.Get()) animator->Play(STATE_TIMER_FLICK);
    if (auto* text = timeText.Get()) text->SetText(ClockText(time));
}

void BombGameUI::SetActiveTimeText(bool active) {
    if (auto* text = timeText.Get()) text->gameObject().SetActive(active);
}

} // namespace tenfold
