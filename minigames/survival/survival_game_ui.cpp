/*
 * Keeps two counters and redraws both labels after each change. Find walks from the shell to the
 * panel so the match can set the opening count; from then on the bus events move the numbers, one
 * down for a dead bot, one up for a kill by the player.
 */
#include "minigames/survival/survival_game_ui.h"

#include <string>

#include "engine/scene/game_object.h"
#include "framework/observer.h"
#include "shell/game_play_ui.h"
#include "shell/ui_manager.h"

namespace tenfold {

SurvivalGameUI* SurvivalGameUI::Find() {
    UIManager* ui = UIManager::ins.Get();
    GamePlayUI* play = ui ? ui->gamePlay.Get() : nullptr;
    engine::GameObject* panel = play ? play->survivalGameUI.Get() : nullptr;
    return panel ? panel->GetComponent<SurvivalGameUI>() : nullptr;
}

void SurvivalGameUI::Start() {
    subscribed_ = true;
    Observer::Instance().AddObserver(ObserverKey::EnemyDead, this, &SurvivalGameUI::OnEnemyDead);
    Observer::Instance().AddObserver(ObserverKey::PlayerHaveKill, this, &SurvivalGameUI::OnPlayerHaveKill);
    // Draws whatever the counters hold, including a count set before Start ran.
    Show();
}

void SurvivalGameUI::OnDestroy() {
    if (!subscribed_) return;
    Observer::Instance().RemoveObserver(ObserverKey::EnemyDead, this, &SurvivalGameUI::OnEnemyDead);
    Observer::Instance().RemoveObserver(ObserverKey::PlayerHaveKill, this, &SurvivalGameUI::OnPlayerHaveKill);
}

void SurvivalGameUI::SetNumberEnemyLeft(int number) {
    // 22 bots show as 23, and 1 remains when the last bot is dead.
    numberEnemyLeft = number + 1;
    Show();
}

void SurvivalGameUI::OnEnemyDead(const std::any&) {
    --numberEnemyLeft;
    Show();
}

void SurvivalGameUI::OnPlayerHaveKill(const std::any&) {
    ++numberEnemyKilled;
    Show();
}

void SurvivalGameUI::Show() {
    if (auto* text = numberEnemyLeftText.Get()) text->SetText(std::to_string(numberEnemyLeft));
    if (auto* text = killCountText.Get()) text->SetText("KILL: " + std::to_string(numberEnemyKilled));
}

} // namespace tenfold
