/*
 * Decides which broadphase pairs go on to collision, from what each object's Proxy says of its
 * layer, motion, body and trigger flag. needBroadphaseCollision handles pairs of static objects
 * itself, so that WarnIfUnreported can tell the user about a trigger setup that will never fire,
 * and leaves the rest to Allowed. The layer matrix is kept symmetric by SetLayersCollide, so the
 * order of a pair does not matter.
 */
#include "engine/physics/internal/pair_filter.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine::physics::detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Proxy* pa = ProxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Proxy* pb = ProxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    // Objects without a Proxy fall back on Bullet's usual test, where each side's group must be in
    // the other's mask.
    if (!pa || !pb)
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    if (pa->motion == Motion::Static && pb->motion == Motion::Static) {
        WarnIfUnreported(*pa, *pb);
        return false;
    }
    return Allowed(*pa, *pb);
}

namespace {

bool Moved(const Proxy& p) {
    return p.single && ColliderStateOf(*p.single).moved;
}

} // namespace

// Two colliders without a body never meet: right for scenery, but a trigger that game code
// moves, or that something moved by game code reaches, waits in vain. Say so once per collider.
void PairFilter::WarnIfUnreported(const Proxy& a, const Proxy& b) const {
    if (a.shapeless || b.shapeless || !a.single || !b.single) return;
    if (!(a.trigger || b.trigger) || !(Moved(a) || Moved(b))) return;
    if (!LayersCollide(a.layer, b.layer)) return;
    for (const Proxy* p : {&a, &b}) {
        // Only the trigger or the moved collider is worth naming; scenery that merely stands in
        // the way is passed over.
        if (!p->trigger && !Moved(*p)) continue;
        ColliderState& s = ColliderStateOf(*p->single);
        if (s.warnedBodiless) continue;
        s.warnedBodiless = true;
        const Collider& other = *(p == &a ? b : a).single;
        Log::Warning("Collider on " + p->single->gameObject().name() + " meets " + other.gameObject().name() +
                     " and neither has a Rigidbody: such pairs are never reported; give the one that moves "
                     "a kinematic Rigidbody");
    }
}

bool PairFilter::Allowed(const Proxy& a, const Proxy& b) const {
    if (a.shapeless || b.shapeless) return false;
    // The null check matters: two colliders without a body would otherwise count as parts of the
    // same one.
    if (a.body && a.body == b.body) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    if (a.motion == Motion::Static && b.motion == Motion::Static) return false;
    // Solid pairs matter only when something in them is simulated.
    if (!a.trigger && !b.trigger && a.motion != Motion::Dynamic && b.motion != Motion::Dynamic) return false;
    return true;
}

void PairFilter::SetLayersCollide(int a, int b, bool collide) {
    // Clamp wraps instead of limiting, so layer 33 lands on layer 1; it also keeps the shift below
    // 32.
    const std::uint32_t bitA = 1u << Clamp(a), bitB = 1u << Clamp(b);
    if (collide) {
        collides_[Clamp(a)] |= bitB;
        collides_[Clamp(b)] |= bitA;
    } else {
        collides_[Clamp(a)] &= ~bitB;
        collides_[Clamp(b)] &= ~bitA;
    }
}

} // namespace engine::physics::detail
