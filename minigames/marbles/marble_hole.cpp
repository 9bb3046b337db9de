/*
 * Enter puts a marble on marbleList, Stay looks through that list for one that lies still and
 * counts it, and Exit uncounts it and takes it off. Whether a marble has been counted is kept in
 * its own inHole flag, not in the list, so a marble that leaves before it was counted goes without
 * a message.
 */
#include "minigames/marbles/marble_hole.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/observer.h"
#include "minigames/marbles/black_hole.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_game_manager.h"
#include "minigames/marbles/marble_names.h"
#include "shell/pre_consts.h"
#include "shell/sound_player.h"

namespace tenfold {

Marble* MarbleOf(engine::physics::Collider& collider) {
    engine::GameObject& go = collider.gameObject();
    if (go.layer() != go.world().layers.NameToLayer(marbles::LAYER_CHARACTER)) return nullptr;
    return collider.GetComponent<Marble>();
}

void MarbleHole::SetActiveBlackHole(bool active) {
    if (BlackHole* pull = blackHole.Get()) pull->gameObject().SetActive(active);
}

void MarbleHole::DeActiveMarbleInHole() {
    for (auto& weak : marbleList)
        if (Marble* marble = weak.Get()) marble->gameObject().SetActive(false);
}

void MarbleHole::OnTriggerEnter(engine::physics::Collider& other) {
    Marble* marble = MarbleOf(other);
    if (!marble) return;
    // A marble may enter again while it is still listed; the check keeps it to one entry.
    if (std::none_of(marbleList.begin(), marbleList.end(), [&](auto& m) { return m.Get() == marble; }))
        marbleList.emplace_back(marble);
}

void MarbleHole::OnTriggerStay(engine::physics::Collider&) {
    // Copied: a handler of "MarbleInHole" may change what lies here.
    const auto inside = marbleList;
    for (auto& weak : inside) {
        Marble* marble = weak.Get();
        // inHole makes the repeated Stay calls harmless: a counted marble is passed over until
        // Exit clears the flag.
        if (!marble || marble->inHole || marble->isMoving) continue;
        // Set before the message, so that handlers already see the marble as counted.
        marble->inHole = true;
        Observer::Instance().Notify(ObserverKey::MarbleInHole, marble);
        if (MarbleGameManager* manager = MarbleGameManager::Existing())
            manager->PlayHoleInEffect(transform().position());
        if (SoundPlayer* sound = SoundPlayer::Get()) sound->PlayOther(PreConsts::SOUND_MARBLE_IN_HOLE);
    }
}

void MarbleHole::OnTriggerExit(engine::physics::Collider& other) {
    Marble* marble = MarbleOf(other);
    if (!marble) return;
    if (marble->inHole) {
        // Posted while inHole is still true; handlers see the flag as it was during the count.
        Observer::Instance().Notify(ObserverKey::MarbleOutHole, marble);
        marble->inHole = false;
    }
    // Entries whose marble no longer exists are swept out along with the one that left.
    std::erase_if(marbleList, [&](auto& m) { return !m || m.Get() == marble; });
}

} // namespace tenfold
