/*
 * Sets the guard's animator bool on request and clears it when the animation reports its end
 * event.
 */
#include "minigames/survival/survival_soldier.h"

#include "minigames/survival/survival_names.h"

namespace tenfold {

SurvivalSoldier::SurvivalSoldier() {
    RegisterAnimationEvent("OnCompleteWhyyy", [this] { OnCompleteWhyyy(); });
}

void SurvivalSoldier::Whyyy(bool active) {
    if (auto* a = animator.Get()) a->SetBool(survival::STATE_WHYYY, active);
}

} // namespace tenfold
