/*
 * Turns two taps into a throw. A new marble starts the needle; the first tap freezes it and reads
 * the direction, and after a short gap the strength bar runs until the second tap. After another
 * gap the thrower's clip begins, and its release shoots the marble. The phase_ field decides what
 * a tap means and whether a delayed step still applies.
 */
#include "minigames/marbles/marble_game_ui.h"

#include <string>

#include "framework/observer.h"
#include "framework/ui_strings.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_axis.h"
#include "minigames/marbles/marble_game_character.h"
#include "minigames/marbles/marble_game_manager.h"

namespace tenfold {

static void SetShown(const engine::Weak<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.Get()) go->SetActive(shown);
}

void MarbleGameUI::Awake() {
    if (engine::ui::Button* button = tabButton.Get()) button->onClick.AddListener(this, &MarbleGameUI::OnTap);
}

void MarbleGameUI::OnEnable() {
    if (subscribed_) return;
    Observer::Instance().AddObserver(ObserverKey::SpawnNewMarble, this, &MarbleGameUI::OnSpawnNewMarble);
    subscribed_ = true;
}

void MarbleGameUI::OnDisable() {
    Unsubscribe();
}

void MarbleGameUI::OnDestroy() {
    Unsubscribe();
}

// Both disabling and destroying lead here, so the flag lets the second call pass without effect.
void MarbleGameUI::Unsubscribe() {
    if (!subscribed_) return;
    Observer::Instance().RemoveObserver(ObserverKey::SpawnNewMarble, this, &MarbleGameUI::OnSpawnNewMarble);
    subscribed_ = false;
}

void MarbleGameUI::SetMarbleRemaining(int n) {
    if (engine::ui::Text* text = numberMarbleRemainingText.Get())
        text->SetText(std::string(UIStrings::preStringMarbleLeft) + std::to_string(n));
}

void MarbleGameUI::SetMarbleInHole(const std::string& value) {
    if (engine::ui::Text* text = numberMarbleInHoleText.Get())
        text->SetText(std::string(UIStrings::preStringMarbleInHole) + value);
}

// Setting the phase to Waiting also cancels a StartForce still due from its gap, as that step
// checks the phase first.
void MarbleGameUI::HideUI() {
    SetShown(tabToDirection, false);
    SetShown(tabToForce, false);
    if (engine::ui::Button* button = tabButton.Get()) button->gameObject().SetActive(false);
    if (MarbleAxis* axis = marbleAxis.Get()) {
        axis->forForce = false;
        axis->gameObject().SetActive(false);
    }
    phase_ = Phase::Waiting;
}

// Exactly one hint shows at a time: direction until it is chosen, then force.
void MarbleGameUI::ShowHints() {
    SetShown(tabToDirection, !choosedDirection);
    SetShown(tabToForce, choosedDirection);
}

void MarbleGameUI::OnSpawnNewMarble(const std::any&) {
    if (engine::ui::Button* button = tabButton.Get()) button->gameObject().SetActive(true);
    ShowHints();
    if (MarbleAxis* axis = marbleAxis.Get()) {
        axis->gameObject().SetActive(true);
        axis->StartMove(true, false);
    }
    phase_ = Phase::Direction;
}

// Taps count while a marble is ready and one of the two bars is moving; in the gaps and during the
// throw they do nothing.
void MarbleGameUI::OnTap() {
    const MarbleGameManager* manager = MarbleGameManager::Existing();
    if (!manager || !manager->marbleReady) return;
    if (phase_ == Phase::Direction)
        ChooseDirection();
    else if (phase_ == Phase::Force)
        ChooseForce();
}

void MarbleGameUI::ChooseDirection() {
    MarbleAxis* axis = marbleAxis.Get();
    if (!axis) return;
    // The bar has to stand still before it is read, so the value matches what the player saw when
    // tapping.
    axis->StopMove();
    directionPercent = axis->GetDirectionValue();
    choosedDirection = true;
    phase_ = Phase::ToForce;
    Invoke("StartForce", PHASE_GAP_SECONDS, [this] { StartForce(); });
}

void MarbleGameUI::StartForce() {
    // The level may have ended during the gap, and HideUI has then left this phase.
    if (phase_ != Phase::ToForce) return;
    if (MarbleAxis* axis = marbleAxis.Get()) axis->StartMove(false, true);
    ShowHints();
    phase_ = Phase::Force;
}

void MarbleGameUI::ChooseForce() {
    MarbleAxis* axis = marbleAxis.Get();
    if (!axis) return;
    SetShown(tabToDirection, false);
    SetShown(tabToForce, false);
    axis->StopMove();
    forcePercent = axis->GetForceValue();
    choosedForce = true;
    // Clears the ready mark so that no further tap is taken for this marble; the next spawn sets
    // it again.
    if (MarbleGameManager* manager = MarbleGameManager::Existing()) manager->ThrowStarted();
    choosedDirection = false;
    choosedForce = false;
    axis->gameObject().SetActive(false);
    phase_ = Phase::Throwing;
    Invoke("Throw", PHASE_GAP_SECONDS, [this] { Throw(); });
}

void MarbleGameUI::Throw() {
    MarbleGameManager* manager = MarbleGameManager::Existing();
    if (!manager) return;
    const MarbleAxis* axis = marbleAxis.Get();
    // The strength is the bar's length over maxForceLength, so this comes to the length over
    // minForceLength. The shortest bar, 150 of 400, gives 0.375 and speed 1; the full bar gives 1
    // and a speed of about 2.67.
    const float speed = axis ? forcePercent / axis->minForceLength * axis->maxForceLength : 1.0f;
    // The release runs later, from the clip, so it keeps a weak reference in case the marble is
    // gone by then, and its own copies of both values. The marble is activated before it is shot.
    engine::Weak<Marble> thrown = manager->marble;
    const float direction = directionPercent, force = forcePercent;
    auto release = [thrown, direction, force] {
        if (Marble* m = thrown.Get()) {
            m->gameObject().SetActive(true);
            m->Shoot(direction, force);
        }
    };
    if (MarbleGameCharacter* thrower = manager->character.Get())
        thrower->PlayAnimThrow(speed, release);
    else
        release();
}

} // namespace tenfold
