#pragma once
// Compares each step's touching pairs with the last step's and calls enter, stay and exit.
// Pairs are keyed by the registration serials of their colliders, so a collider that left
// the world and came back is a new partner (enter again) and the old pair ends silently.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/collision.h"

namespace engine::physics::detail {

// Pair keys to their index in one step's list: open addressing, emptied by a new stamp. It
// grows when more keys come than it was readied for.
class PairIndex {
public:
    // Emptied, and ready for `count` keys.
    void Reset(std::size_t count);
    // The index stored for `key`, after storing `index` there if the key was new.
    std::uint32_t FindOrAdd(std::uint64_t key, std::uint32_t index);
    // The index stored for `key`, or NONE.
    std::uint32_t Find(std::uint64_t key) const;
    std::size_t size() const { return count_; }
    static constexpr std::uint32_t NONE = 0xFFFFFFFFu;

private:
    struct Slot {
        std::uint64_t key = 0;
        std::uint32_t index = 0;
        std::uint32_t stamp = 0;
    };
    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    void Resize(std::size_t needed);

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
    std::uint32_t stamp_ = 1; // fresh slots hold 0: empty
    int shift_ = 64;
};

// One contact as the step found it, seen from the pair's first collider.
struct ContactSample {
    Vector3 pointOnA, pointOnB;
    Vector3 normalOnB; // from B towards A
    float distance = 0;
    float impulse = 0; // applied by the solver along the normal
};

class ContactTracker {
public:
    ContactTracker();

    // Contacts are read from Bullet's manifolds only when a callback asks for them. Anything
    // about to change Bullet's pairs during delivery (removing an object, refreshing a proxy)
    // calls this first, so the contacts are copied out while they still exist.
    void Preserve();
    int SampleCount(std::uint32_t pair) const;
    ContactSample Sample(std::uint32_t pair, int index) const;

    // A collider left the world: its pairs end without an exit.
    void Forget(std::uint32_t serial) {
        forgotten_.push_back(serial);
        ++forgetCount_;
    }
    // This step's touching pairs from Bullet's contact manifolds.
    void Gather(btDispatcher& dispatcher);
    // Last step's solid pairs that Gather did not find and `stillTouching(a, b)` vouches for
    // count as touching this step too.
    template <class Check> void Confirm(Check stillTouching);
    void Deliver();

private:
    struct Pair {
        std::uint64_t key = 0; // serial of a, then serial of b
        Collider* a = nullptr;
        Collider* b = nullptr;
        Rigidbody* bodyA = nullptr; // as the step found them; an exit asks again
        Rigidbody* bodyB = nullptr;
        Vector3 relativeVelocity;                       // b's minus a's, before the step
        const btPersistentManifold* manifold = nullptr; // until preserved; none for a kept pair
        std::uint32_t firstSample = 0;
        std::uint32_t before = 0xFFFFFFFFu; // the same pair in last step's list, if it was there
        std::uint16_t sampleCount = 0;
        bool swapped = false; // a is the manifold's second body
        bool trigger = false;
        bool triggerBefore = false; // as last step's pair was, when there was one
        std::uint32_t serialA() const { return static_cast<std::uint32_t>(key >> 32); }
        std::uint32_t serialB() const { return static_cast<std::uint32_t>(key); }
    };
    enum class Phase { Enter, Stay, Exit };
    // What the indexes hold for a pair: where it stands, and whether it is a trigger's, so that
    // matching a pair with last step's never reads last step's list.
    static std::uint32_t Code(std::size_t index, bool trigger) {
        return static_cast<std::uint32_t>(index << 1) | static_cast<std::uint32_t>(trigger);
    }

    void Send(const Pair& p, Phase phase, std::uint32_t current);
    bool Alive(const Pair& p) const;
    bool Forgotten(const Pair& p) const;

    // A pair's key and what an index holds for it.
    struct Keyed {
        std::uint64_t key;
        std::uint32_t code;
    };
    // What the manifold at an index of Bullet's list stood for at a step: a manifold that
    // touches on from step to step stays where it was, and finds its last pair there.
    struct Memo {
        std::uint64_t key = 0;
        std::uint64_t step = 0; // none yet
        std::uint32_t code = 0;
    };
    // Last step's pair with `key`, read from the memo when it is that step's, else looked up.
    std::uint32_t FindBefore(const Memo& memo, std::uint64_t key);

    std::vector<Pair> current_, previous_;
    std::vector<Keyed> currentKeys_, previousKeys_;                     // the pairs' keys, side by side
    std::vector<std::pair<const btPersistentManifold*, int>> touching_; // manifolds with points
    std::vector<Memo> memos_;                                           // by manifold index
    std::uint64_t gathers_ = 1;                                         // past any memo's step + 1
    PairIndex compoundIndex_; // this step's pairs with a compound's child, which may come twice
    PairIndex previousIndex_; // last step's pairs, built when a memo cannot tell
    bool previousIndexed_ = false;
    std::vector<std::uint8_t> matched_; // last step's pairs found again this step
    std::size_t compoundPairs_ = 0;     // found last step with a compound's child: those Confirm may keep
    std::vector<ContactSample> samples_;
    std::vector<std::uint32_t> forgotten_;
    std::uint64_t forgetCount_ = 0;
    std::uint64_t deliverStamp_ = 0; // forgetCount_ when delivery began
    bool delivering_ = false;
    bool preserved_ = false;
};

template <class Check> void ContactTracker::Confirm(Check stillTouching) {
    for (std::uint32_t j = 0; j < previous_.size(); ++j) {
        if (matched_[j]) continue; // most are: leave their entries untouched
        const Pair& before = previous_[j];
        if (before.trigger || Forgotten(before)) continue;
        if (!stillTouching(*before.a, *before.b)) continue;
        matched_[j] = 1;
        Pair kept = before;
        kept.manifold = nullptr;
        kept.firstSample = kept.sampleCount = 0;
        kept.before = j;
        kept.triggerBefore = false;
        currentKeys_.push_back({kept.key, Code(current_.size(), false)});
        current_.push_back(kept);
        ++compoundPairs_;
    }
}

} // namespace engine::physics::detail
