#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/state.h"
#include "engine/scene/game_object.h"

namespace engine::physics {

ContactPoint Collision::GetContact(int index) const {
    const ContactSample& s = samples_[static_cast<std::size_t>(index)];
    return {(s.pointOnA + s.pointOnB) * 0.5f, flipped_ ? -s.normalOnB : s.normalOnB, s.distance, self_,
            collider};
}

namespace detail {

namespace {

Vector3 VelocityOf(const Proxy& p) {
    if (!p.body) return {};
    if (p.motion == Motion::Dynamic) return p.body->preStepVelocity;
    return FromBt(p.body->body->getLinearVelocity());
}

std::uint32_t SerialOf(const Collider* c) {
    return ColliderStateOf(*c).serial;
}

Rigidbody* BodyOf(const Collider& c) {
    const BodyState* b = ColliderStateOf(c).body;
    return b ? b->owner : nullptr;
}

} // namespace

ContactTracker::ContactTracker() {
    current_.reserve(256);
    previous_.reserve(256);
    samples_.reserve(1024);
}

void ContactTracker::Gather(btDispatcher& dispatcher) {
    current_.clear();
    samples_.clear();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int points = m->getNumContacts();
        if (points == 0) continue;
        const Proxy* pa = ProxyOf(m->getBody0());
        const Proxy* pb = ProxyOf(m->getBody1());
        if (!pa || !pb) continue;
        // A manifold holds one child pair of a compound, so its first point names both colliders.
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* a = pa->Resolve(first.m_index0);
        Collider* b = pb->Resolve(first.m_index1);
        if (!a || !b || a == b) continue;
        Pair p;
        p.trigger = pa->trigger || pb->trigger;
        if (p.trigger) {
            // Triggers report true overlap, not the contact margin Bullet keeps around shapes.
            bool overlapping = false;
            for (int j = 0; j < points && !overlapping; ++j)
                overlapping = m->getContactPoint(j).getDistance() <= 0;
            if (!overlapping) continue;
        }
        const bool swap = SerialOf(a) > SerialOf(b);
        p.a = swap ? b : a;
        p.b = swap ? a : b;
        p.serialA = SerialOf(p.a);
        p.serialB = SerialOf(p.b);
        p.key = (static_cast<std::uint64_t>(p.serialA) << 32) | p.serialB;
        p.relativeVelocity = swap ? VelocityOf(*pa) - VelocityOf(*pb) : VelocityOf(*pb) - VelocityOf(*pa);
        if (!p.trigger) {
            p.firstSample = static_cast<std::uint32_t>(samples_.size());
            p.sampleCount = static_cast<std::uint32_t>(points);
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                ContactSample s;
                s.pointOnA = FromBt(pt.getPositionWorldOnA());
                s.pointOnB = FromBt(pt.getPositionWorldOnB());
                s.normalOnB = FromBt(pt.m_normalWorldOnB);
                s.distance = pt.getDistance();
                if (swap) {
                    std::swap(s.pointOnA, s.pointOnB);
                    s.normalOnB = -s.normalOnB;
                }
                p.impulseOnA += s.normalOnB * pt.getAppliedImpulse();
                samples_.push_back(s);
            }
        }
        current_.push_back(p);
    }
    std::sort(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // Two manifolds can name the same pair (a mesh against a shape in two places): keep one.
    current_.erase(std::unique(current_.begin(), current_.end(),
                               [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                   current_.end());
}

bool ContactTracker::Forgotten(const std::vector<std::uint32_t>& sorted, const Pair& p) {
    if (sorted.empty()) return false;
    return std::binary_search(sorted.begin(), sorted.end(), p.serialA) ||
           std::binary_search(sorted.begin(), sorted.end(), p.serialB);
}

bool ContactTracker::Alive(const Pair& p) const {
    return SerialOf(p.a) == p.serialA && SerialOf(p.b) == p.serialB;
}

void ContactTracker::Deliver() {
    // Colliders that leave during these callbacks end their pairs at the next step.
    forgottenNow_.swap(forgotten_);
    forgotten_.clear();
    std::sort(forgottenNow_.begin(), forgottenNow_.end());
    std::size_t i = 0, j = 0;
    while (i < current_.size() || j < previous_.size()) {
        if (j == previous_.size() || (i < current_.size() && current_[i].key < previous_[j].key)) {
            Send(current_[i++], Phase::Enter, true);
        } else if (i == current_.size() || previous_[j].key < current_[i].key) {
            const Pair& gone = previous_[j++];
            if (!Forgotten(forgottenNow_, gone)) Send(gone, Phase::Exit, false);
        } else {
            const Pair& now = current_[i++];
            const Pair& before = previous_[j++];
            if (now.trigger == before.trigger) {
                Send(now, Phase::Stay, true);
            } else {
                Send(before, Phase::Exit, false);
                Send(now, Phase::Enter, true);
            }
        }
    }
    forgottenNow_.clear();
    previous_.swap(current_);
}

void ContactTracker::Send(const Pair& p, Phase phase, bool current) {
    if (!Alive(p)) return;
    const std::span<const ContactSample> samples =
        current && !p.trigger ? std::span<const ContactSample>(samples_.data() + p.firstSample, p.sampleCount)
                              : std::span<const ContactSample>();
    for (int side = 0; side < 2; ++side) {
        Collider& self = side == 0 ? *p.a : *p.b;
        Collider& other = side == 0 ? *p.b : *p.a;
        Collision collision;
        if (!p.trigger) {
            collision.collider = &other;
            collision.rigidbody = BodyOf(other);
            collision.gameObject = &other.gameObject();
            collision.transform = &other.transform();
            collision.relativeVelocity = side == 0 ? p.relativeVelocity : -p.relativeVelocity;
            collision.impulse = side == 0 ? p.impulseOnA : -p.impulseOnA;
            collision.samples_ = samples;
            collision.self_ = &self;
            collision.flipped_ = side == 1;
        }
        // Index loop: a callback may add components to its object.
        const auto& components = self.gameObject().components();
        for (std::size_t k = 0; k < components.size(); ++k) {
            Component& c = *components[k];
            if (!c.enabled()) continue;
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
            if (!Alive(p)) return;
        }
    }
}

} // namespace detail
} // namespace engine::physics
