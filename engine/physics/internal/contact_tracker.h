#pragma once
// Compares each step's touching pairs with the last step's and calls enter, stay and exit.
// Pairs are keyed by the registration serials of their colliders, so a collider that left
// the world and came back is a new partner (enter again) and the old pair ends silently.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/physics/collision.h"

namespace engine::physics::detail {

class ContactTracker {
public:
    ContactTracker();

    // A collider left the world: its pairs end without an exit.
    void Forget(std::uint32_t serial) { forgotten_.push_back(serial); }
    // This step's touching pairs from Bullet's contact manifolds.
    void Gather(btDispatcher& dispatcher);
    // Last step's solid pairs that Gather did not find and `stillTouching(a, b)` vouches for
    // count as touching this step too.
    template <class Check> void Confirm(Check stillTouching);
    void Deliver();

private:
    struct Pair {
        std::uint64_t key = 0;
        Collider* a = nullptr;
        Collider* b = nullptr;
        std::uint32_t serialA = 0, serialB = 0;
        bool trigger = false;
        std::uint32_t firstSample = 0, sampleCount = 0;
        Vector3 relativeVelocity; // b's minus a's
        Vector3 impulseOnA;
    };
    enum class Phase { Enter, Stay, Exit };

    void Send(const Pair& p, Phase phase, bool current);
    bool Alive(const Pair& p) const;
    static bool Forgotten(const std::vector<std::uint32_t>& sorted, const Pair& p);

    std::vector<Pair> current_, previous_;
    std::vector<ContactSample> samples_;
    std::vector<std::uint32_t> forgotten_, forgottenNow_;
};

template <class Check> void ContactTracker::Confirm(Check stillTouching) {
    const std::size_t found = current_.size();
    std::sort(forgotten_.begin(), forgotten_.end());
    std::size_t i = 0;
    for (const Pair& before : previous_) {
        while (i < found && current_[i].key < before.key) ++i;
        if (before.trigger || (i < found && current_[i].key == before.key)) continue;
        if (!Forgotten(forgotten_, before) && stillTouching(*before.a, *before.b)) {
            Pair kept = before;
            kept.firstSample = kept.sampleCount = 0;
            current_.push_back(kept);
        }
    }
    if (current_.size() == found) return;
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
}

} // namespace engine::physics::detail
