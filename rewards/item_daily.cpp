/*
 * Switches a day tile's claimed look and its highlight independently of each other; a reference
 * whose object is gone is skipped.
 */
#include "rewards/item_daily.h"

namespace tenfold {

static void SetActive(const engine::Weak<engine::GameObject>& object, bool active) {
    if (auto* go = object.Get()) go->SetActive(active);
}

void ItemDaily::SetClaimed(bool claim) {
    SetActive(blur, claim);
    SetActive(tick, claim);
}

void ItemDaily::ShineItem() {
    SetActive(lightBox, true);
}

void ItemDaily::StopShineItem() {
    SetActive(lightBox, false);
}

} // namespace tenfold
