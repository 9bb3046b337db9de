#include "engine/physics/internal/pair_filter.h"

namespace engine::physics::detail {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const Proxy* pa = ProxyOf(static_cast<const btCollisionObject*>(a->m_clientObject));
    const Proxy* pb = ProxyOf(static_cast<const btCollisionObject*>(b->m_clientObject));
    if (!pa || !pb)
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    return Allowed(*pa, *pb);
}

bool PairFilter::Allowed(const Proxy& a, const Proxy& b) const {
    if (a.shapeless || b.shapeless) return false;
    if (a.body && a.body == b.body) return false;
    if (!LayersCollide(a.layer, b.layer)) return false;
    if (a.motion == Motion::Static && b.motion == Motion::Static) return false;
    // Solid pairs matter only when something in them is simulated.
    if (!a.trigger && !b.trigger && a.motion != Motion::Dynamic && b.motion != Motion::Dynamic) return false;
    return true;
}

void PairFilter::SetLayersCollide(int a, int b, bool collide) {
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
