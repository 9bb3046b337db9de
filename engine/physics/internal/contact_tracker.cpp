#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/prefetch.h"
#include "engine/physics/internal/state.h"
#include "engine/scene/game_object.h"

namespace engine::physics {

int Collision::contactCount() const {
    return tracker_ ? tracker_->SampleCount(pair_) : 0;
}

ContactPoint Collision::GetContact(int index) const {
    if (index < 0 || index >= contactCount()) return {};
    const detail::ContactSample s = tracker_->Sample(pair_, index);
    return {(s.pointOnA + s.pointOnB) * 0.5f, flipped_ ? -s.normalOnB : s.normalOnB, s.distance, self_,
            collider};
}

Vector3 Collision::impulse() const {
    Vector3 sum;
    for (int i = 0, n = contactCount(); i < n; ++i) {
        const detail::ContactSample s = tracker_->Sample(pair_, i);
        sum += s.normalOnB * s.impulse;
    }
    return flipped_ ? -sum : sum;
}

namespace detail {

namespace {

// A body's velocity as the step began: what it was doing before contacts acted.
Vector3 VelocityOf(const Proxy& p) {
    if (!p.body) return {};
    // A trigger following a body moves with it: the body's own proxy holds the velocity.
    if (p.motion == Motion::Dynamic) return p.body->proxy.velocity;
    return FromBt(p.body->body->getLinearVelocity());
}

// The lower serial first, so that either order names the pair alike.
std::uint64_t KeyOf(std::uint32_t serialA, std::uint32_t serialB) {
    return serialA > serialB ? (static_cast<std::uint64_t>(serialB) << 32) | serialA
                             : (static_cast<std::uint64_t>(serialA) << 32) | serialB;
}

std::uint32_t SerialOf(const Proxy& p, const Collider& c) {
    return p.children ? ColliderStateOf(c).serial : p.serial;
}

Rigidbody* BodyOf(const Collider& c) {
    const BodyState* b = ColliderStateOf(c).body;
    return b ? b->owner : nullptr;
}

} // namespace

void PairIndex::Reset(std::size_t count) {
    if (++stamp_ == 0) { // after four billion steps every stale stamp could look current
        for (Slot& s : slots_) s.stamp = 0;
        stamp_ = 1;
    }
    count_ = 0;
    // Filled to at most two thirds: short probes, and few cache lines for the keys to spread over.
    const std::size_t needed = count + count / 2 + 1;
    // Shrinks only from well above the smallest table: a step without compounds readies for
    // none, and must not reallocate the table every step for it.
    if (slots_.size() < needed || (slots_.size() > 64 && slots_.size() > 4 * needed)) Resize(needed);
}

void PairIndex::Resize(std::size_t needed) {
    std::size_t size = 64;
    int bits = 6;
    while (size < needed) size *= 2, ++bits;
    std::vector<Slot> old(size, Slot{});
    old.swap(slots_);
    shift_ = 64 - bits;
    count_ = 0;
    for (const Slot& s : old)
        if (s.stamp == stamp_) FindOrAdd(s.key, s.index);
}

std::uint32_t PairIndex::FindOrAdd(std::uint64_t key, std::uint32_t index) {
    if (3 * (count_ + 1) > 2 * slots_.size()) Resize(2 * slots_.size());
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s = {key, index, stamp_};
            ++count_;
            return index;
        }
        if (s.key == key) return s.index;
    }
}

std::uint32_t PairIndex::Find(std::uint64_t key) const {
    if (slots_.empty()) return NONE;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        const Slot& s = slots_[i];
        if (s.stamp != stamp_) return NONE;
        if (s.key == key) return s.index;
    }
}

ContactTracker::ContactTracker() {
    current_.reserve(256);
    previous_.reserve(256);
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    current_.clear();
    matched_.assign(previous_.size(), 0);
    const int manifolds = dispatcher.getNumManifolds();
    // Most manifolds hold no point. Finding those that do in a pass of its own lets their
    // counts load side by side, not one at a time between the heavier work on each pair.
    touching_.clear();
    for (int i = 0; i < manifolds; ++i)
        if (const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            m->getNumContacts() > 0) {
            touching_.emplace_back(m, i);
            Prefetch(BulletSlots::UserPointer(m->getBody0()));
            Prefetch(BulletSlots::UserPointer(m->getBody1()));
        }
    currentKeys_.clear();
    ++gathers_;
    if (memos_.size() < static_cast<std::size_t>(manifolds))
        memos_.resize(static_cast<std::size_t>(manifolds));
    compoundIndex_.Reset(compoundPairs_);
    compoundPairs_ = 0;
    const std::size_t touching = touching_.size();
    for (std::size_t k = 0; k < touching; ++k) {
        if (k + PREFETCH_NEAR < touching) {
            const btPersistentManifold& ahead = *touching_[k + PREFETCH_NEAR].first;
            Prefetch(ahead.getBody0()->getUserPointer());
            Prefetch(ahead.getBody1()->getUserPointer());
        }
        const auto [m, slot] = touching_[k];
        const int points = m->getNumContacts();
        const Proxy* pa = ProxyOf(m->getBody0());
        const Proxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        // A manifold holds one child pair of a compound, so its first point names both colliders.
        Collider* a = pa->children ? pa->Resolve(m->getContactPoint(0).m_index0) : pa->single;
        Collider* b = pb->children ? pb->Resolve(m->getContactPoint(0).m_index1) : pb->single;
        if (!a || !b || a == b) continue;
        const bool compound = pa->children || pb->children;
        if (compound) ++compoundPairs_;
        const bool trigger = pa->trigger || pb->trigger;
        if (trigger) {
            // Triggers report true overlap, not the contact margin Bullet keeps around shapes.
            bool overlapping = false;
            for (int j = 0; j < points && !overlapping; ++j)
                overlapping = m->getContactPoint(j).getDistance() <= 0;
            if (!overlapping) continue;
        }
        const std::uint32_t serialA = SerialOf(*pa, *a), serialB = SerialOf(*pb, *b);
        const bool swap = serialA > serialB;
        const std::uint64_t key = KeyOf(serialA, serialB);
        // Two manifolds can name the same pair when one is a compound's (a child against a mesh
        // in two places): keep one. Two single colliders share one manifold.
        const std::uint32_t code = Code(current_.size(), trigger);
        if (compound && compoundIndex_.FindOrAdd(key, code) != code) continue;
        // Filled where it lives: a pair built aside and copied in stalls on every field.
        Pair& p = current_.emplace_back();
        p.key = key;
        currentKeys_.push_back({key, code});
        // Matched here, while the key is at hand, so that confirming and delivering look up nothing.
        Memo& memo = memos_[static_cast<std::size_t>(slot)];
        const std::uint32_t before = FindBefore(memo, key);
        memo = {key, gathers_, code};
        if (before != PairIndex::NONE) {
            p.before = before >> 1;
            p.triggerBefore = (before & 1) != 0;
            matched_[p.before] = 1;
        }
        p.a = swap ? b : a;
        p.b = swap ? a : b;
        p.trigger = trigger;
        const Proxy& proxyA = swap ? *pb : *pa;
        const Proxy& proxyB = swap ? *pa : *pb;
        p.bodyA = proxyA.owner;
        p.bodyB = proxyB.owner;
        if (!trigger) {
            p.relativeVelocity = VelocityOf(proxyB) - VelocityOf(proxyA);
            p.manifold = m;
            p.swapped = swap;
        }
    }
}

namespace {

ContactSample ReadSample(const btPersistentManifold& m, int index, bool swapped) {
    const btManifoldPoint& pt = m.getContactPoint(index);
    ContactSample s;
    s.pointOnA = FromBt(swapped ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
    s.pointOnB = FromBt(swapped ? pt.getPositionWorldOnA() : pt.getPositionWorldOnB());
    s.normalOnB = FromBt(swapped ? -pt.m_normalWorldOnB : pt.m_normalWorldOnB);
    s.distance = pt.getDistance();
    s.impulse = pt.getAppliedImpulse();
    return s;
}

} // namespace

std::uint32_t ContactTracker::FindBefore(const Memo& memo, std::uint64_t key) {
    if (memo.step + 1 == gathers_ && memo.key == key) return memo.code;
    if (!previousIndexed_) {
        previousIndexed_ = true;
        previousIndex_.Reset(previousKeys_.size());
        for (const Keyed& k : previousKeys_) previousIndex_.FindOrAdd(k.key, k.code);
    }
    return previousIndex_.Find(key);
}

void ContactTracker::Preserve() {
    if (!delivering_ || preserved_) return;
    preserved_ = true;
    samples_.clear();
    for (Pair& p : current_) {
        if (!p.manifold) continue;
        p.firstSample = static_cast<std::uint32_t>(samples_.size());
        p.sampleCount = static_cast<std::uint16_t>(p.manifold->getNumContacts());
        for (int i = 0; i < p.sampleCount; ++i) samples_.push_back(ReadSample(*p.manifold, i, p.swapped));
        p.manifold = nullptr;
    }
}

int ContactTracker::SampleCount(std::uint32_t pair) const {
    if (!delivering_ || pair >= current_.size()) return 0;
    const Pair& p = current_[pair];
    return p.manifold ? p.manifold->getNumContacts() : p.sampleCount;
}

ContactSample ContactTracker::Sample(std::uint32_t pair, int index) const {
    const Pair& p = current_[pair];
    return p.manifold ? ReadSample(*p.manifold, index, p.swapped) : samples_[p.firstSample + index];
}

bool ContactTracker::Forgotten(const Pair& p) const {
    if (forgotten_.empty()) return false;
    for (std::uint32_t s : forgotten_)
        if (s == p.serialA() || s == p.serialB()) return true;
    return false;
}

bool ContactTracker::Alive(const Pair& p) const {
    return ColliderStateOf(*p.a).serial == p.serialA() && ColliderStateOf(*p.b).serial == p.serialB();
}

void ContactTracker::Deliver() {
    // Colliders that leave during these callbacks end their pairs at the next step.
    std::vector<std::uint32_t> leftBefore;
    leftBefore.swap(forgotten_);
    deliverStamp_ = forgetCount_;
    delivering_ = true;
    preserved_ = false;
    for (std::uint32_t i = 0; i < current_.size(); ++i) {
        if (i + PREFETCH_FAR < current_.size()) {
            const Pair& ahead = current_[i + PREFETCH_FAR];
            Prefetch(ahead.a);
            Prefetch(ahead.b);
        }
        if (i + PREFETCH_NEAR < current_.size()) {
            const Pair& ahead = current_[i + PREFETCH_NEAR];
            Prefetch(&ahead.a->gameObject().components());
            Prefetch(&ahead.b->gameObject().components());
        }
        if (i + PREFETCH_NEXT < current_.size()) {
            const Pair& ahead = current_[i + PREFETCH_NEXT];
            Prefetch(ahead.a->gameObject().components().data());
            Prefetch(ahead.b->gameObject().components().data());
        }
        const Pair& now = current_[i];
        const std::uint32_t j = now.before;
        if (j == PairIndex::NONE) {
            Send(now, Phase::Enter, i);
            continue;
        }
        if (now.trigger == now.triggerBefore) {
            Send(now, Phase::Stay, i);
        } else {
            Send(previous_[j], Phase::Exit, PairIndex::NONE);
            Send(now, Phase::Enter, i);
        }
    }
    for (std::size_t j = 0; j < previous_.size(); ++j) {
        if (matched_[j]) continue;
        const Pair& gone = previous_[j];
        bool left = false;
        for (std::uint32_t s : leftBefore) left = left || s == gone.serialA() || s == gone.serialB();
        if (!left) Send(gone, Phase::Exit, PairIndex::NONE);
    }
    delivering_ = false;
    // Keep the buffer, lose its contents.
    leftBefore.clear();
    if (forgotten_.empty()) forgotten_.swap(leftBefore);
    previous_.swap(current_);
    previousKeys_.swap(currentKeys_);
    previousIndexed_ = false;
}

void ContactTracker::Send(const Pair& p, Phase phase, std::uint32_t current) {
    // Nothing has left the world during this delivery: every pair is as Gather found it.
    if (forgetCount_ != deliverStamp_ && !Alive(p)) return;
    const bool now = current != PairIndex::NONE;
    // Bodies can have come and gone since last step's pairs were found.
    Rigidbody* const bodies[2] = {now ? p.bodyA : BodyOf(*p.a), now ? p.bodyB : BodyOf(*p.b)};
    Collision collision;
    if (!p.trigger) {
        collision.tracker_ = this;
        collision.pair_ = current;
        collision.relativeVelocity = p.relativeVelocity;
        collision.collider = p.b;
        collision.rigidbody = bodies[1];
        collision.gameObject = &p.b->gameObject();
        collision.transform = &p.b->gameObject().transform();
        collision.self_ = p.a;
    }
    for (int side = 0; side < 2; ++side) {
        Collider& self = side == 0 ? *p.a : *p.b;
        Collider& other = side == 0 ? *p.b : *p.a;
        if (side == 1 && !p.trigger) {
            collision.collider = p.a;
            collision.rigidbody = bodies[0];
            collision.gameObject = &p.a->gameObject();
            collision.transform = &p.a->gameObject().transform();
            collision.relativeVelocity = -collision.relativeVelocity;
            collision.self_ = p.b;
            collision.flipped_ = true;
        }
        // Our own physics components never listen: skip them without touching them.
        const Component* selfBody = bodies[side];
        // Index loop: a callback may add components to its object.
        const auto& components = self.gameObject().components();
        for (std::size_t k = 0; k < components.size(); ++k) {
            Component& c = *components[k];
            if (&c == &self || &c == selfBody || !c.enabled()) continue;
            switch (phase) {
            case Phase::Enter:
                p.trigger ? ContactDelivery::TriggerEnter(c, other)
                          : ContactDelivery::CollisionEnter(c, collision);
                break;
            case Phase::Stay:
                p.trigger ? ContactDelivery::TriggerStay(c, other)
                          : ContactDelivery::CollisionStay(c, collision);
                break;
            case Phase::Exit:
                p.trigger ? ContactDelivery::TriggerExit(c, other)
                          : ContactDelivery::CollisionExit(c, collision);
                break;
            }
            // Either side switched off by this callback: the pair says nothing more this step.
            if (forgetCount_ != deliverStamp_ && !Alive(p)) return;
        }
    }
}

} // namespace detail
} // namespace engine::physics
