#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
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
    if (slots_.size() >= 2 * count && !slots_.empty()) return;
    std::size_t size = 64;
    int bits = 6;
    while (size < 2 * count) size *= 2, ++bits;
    slots_.assign(size, Slot{});
    shift_ = 64 - bits;
}

std::uint32_t PairIndex::FindOrAdd(std::uint64_t key, std::uint32_t index) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = Home(key);; i = (i + 1) & mask) {
        Slot& s = slots_[i];
        if (s.stamp != stamp_) {
            s = {key, index, stamp_};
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
    currentIndex_.Reset(static_cast<std::size_t>(manifolds));
    // Most manifolds hold no point. Finding those that do in a pass of its own lets their
    // counts load side by side, not one at a time between the heavier work on each pair.
    touching_.clear();
    for (int i = 0; i < manifolds; ++i)
        if (const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i); m->getNumContacts() > 0)
            touching_.push_back(m);
    for (const btPersistentManifold* m : touching_) {
        const int points = m->getNumContacts();
        const Proxy* pa = ProxyOf(m->getBody0());
        const Proxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        // A manifold holds one child pair of a compound, so its first point names both colliders.
        Collider* a = pa->children ? pa->Resolve(m->getContactPoint(0).m_index0) : pa->single;
        Collider* b = pb->children ? pb->Resolve(m->getContactPoint(0).m_index1) : pb->single;
        if (!a || !b || a == b) continue;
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
        Pair p;
        p.key = swap ? (static_cast<std::uint64_t>(serialB) << 32) | serialA
                     : (static_cast<std::uint64_t>(serialA) << 32) | serialB;
        // Two manifolds can name the same pair (a mesh against a shape in two places): keep one.
        const auto index = static_cast<std::uint32_t>(current_.size());
        if (currentIndex_.FindOrAdd(p.key, index) != index) continue;
        // Matched here, while the key is at hand, so that confirming and delivering look up nothing.
        p.before = previousIndex_.Find(p.key);
        if (p.before != PairIndex::NONE) matched_[p.before] = 1;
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
        current_.push_back(p);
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
        const Pair& now = current_[i];
        const std::uint32_t j = now.before;
        if (j == PairIndex::NONE) {
            Send(now, Phase::Enter, i);
            continue;
        }
        const Pair& before = previous_[j];
        if (now.trigger == before.trigger) {
            Send(now, Phase::Stay, i);
        } else {
            Send(before, Phase::Exit, PairIndex::NONE);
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
    std::swap(previousIndex_, currentIndex_);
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
