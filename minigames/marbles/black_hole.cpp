/*
 * Keeps a list of the marbles inside the trigger volume and pushes them towards its centre.
 * Entering adds a marble once, staying pushes the whole list whichever collider caused the call,
 * and leaving drops that marble along with entries whose marble no longer exists.
 */
#include "minigames/marbles/black_hole.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_hole.h"

namespace tenfold {

void BlackHole::OnTriggerEnter(engine::physics::Collider& other) {
    Marble* marble = MarbleOf(other);
    if (!marble) return;
    if (std::none_of(marbleList.begin(), marbleList.end(), [&](auto& m) { return m.Get() == marble; }))
        marbleList.emplace_back(marble);
}

void BlackHole::OnTriggerStay(engine::physics::Collider&) {
    const engine::Vector3 centre = transform().position();
    for (auto& weak : marbleList) {
        Marble* marble = weak.Get();
        if (!marble) continue;
        const engine::Vector3 towards = centre - marble->transform().position();
        // At the centre itself the offset has no usable direction to normalise, so that marble
        // gets no push.
        if (towards.Magnitude() < 1e-5f) continue;
        marble->AddContinousForce(towards.Normalized());
    }
}

void BlackHole::OnTriggerExit(engine::physics::Collider& other) {
    Marble* marble = MarbleOf(other);
    std::erase_if(marbleList, [&](auto& m) { return !m || m.Get() == marble; });
}

} // namespace tenfold
