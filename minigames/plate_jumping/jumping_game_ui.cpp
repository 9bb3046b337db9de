/*
 * Keeps the plate jumping panel's numbers: an enemy death lowers the count held here, and the
 * label is rewritten from that count.
 */
#include "minigames/plate_jumping/jumping_game_ui.h"

#include <string>

#include "engine/scene/game_object.h"
#include "framework/observer.h"

namespace tenfold {

void JumpingGameUI::Awake() {
    Observer::Instance().AddObserver(ObserverKey::EnemyDead, this, &JumpingGameUI::OnEnemyDead);
}

void JumpingGameUI::OnDestroy() {
    // Key, object and method have to match those given in Awake for the subscription to be found.
    Observer::Instance().RemoveObserver(ObserverKey::EnemyDead, this, &JumpingGameUI::OnEnemyDead);
}

void JumpingGameUI::SetActiveInGameUI(bool active) {
    for (auto* text : {numberEnemyLeftText.Get(), roundText.Get()})
        if (text) text->gameObject().SetActive(active);
}

void JumpingGameUI::SetNumberEnemyLeft(int number) {
    // The extra one is the player: 7 bots read as 8, and 7 deaths bring it to 1.
    numberEnemyLeft = number + 1;
    ShowLeft();
}

void JumpingGameUI::OnEnemyDead(const std::any&) {
    numberEnemyLeft -= 1;
    ShowLeft();
}

void JumpingGameUI::SetRoundText(int round) {
    if (auto* text = roundText.Get()) text->SetText("ROUND: " + std::to_string(round));
}

void JumpingGameUI::ShowLeft() {
    if (auto* text = numberEnemyLeftText.Get()) text->SetText(std::to_string(numberEnemyLeft));
}

} // namespace tenfold
