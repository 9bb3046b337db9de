/*
 * Gives trigger pairs a cheap collision algorithm in place of full contact generation.
 * findAlgorithm chooses it when contact points are asked for, a side is a trigger and both sides
 * are plain boxes, spheres or capsules; other requests go on to Bullet's dispatcher. The algorithm
 * holds one manifold for its whole life, and each processCollision empties it and puts back at
 * most one made-up point, so a reader learns whether the shapes overlap and nothing about depth or
 * place.
 */
#include "engine/physics/internal/dispatcher.h"

#include <new>

#include "engine/physics/internal/overlap_shapes.h"
#include "engine/physics/internal/state.h"

namespace engine::physics::detail {

namespace {

// One point in the pair's manifold while the shapes overlap, none while they do not: the
// contact tracker reads no more than that for a trigger.
class TriggerOverlap final : public btCollisionAlgorithm {
public:
    TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObject* a,
                   const btCollisionObject* b)
        : btCollisionAlgorithm(info), manifold_(m_dispatcher->getNewManifold(a, b)) {}
    ~TriggerOverlap() override { m_dispatcher->releaseManifold(manifold_); }

    void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                          const btDispatcherInfo&, btManifoldResult* out) override {
        // The result object writes into the manifold it was given, so this has to come before
        // addContactPoint.
        out->setPersistentManifold(manifold_);
        manifold_->clearManifold();
        if (!ShapesOverlap(*a->getCollisionShape(), a->getWorldTransform(), *b->getCollisionShape(),
                           b->getWorldTransform()))
            return;
        const btVector3 apart = a->getWorldTransform().getOrigin() - b->getWorldTransform().getOrigin();
        // Coincident centres give no direction, and normalizing a zero vector would divide by
        // zero, so up stands in.
        const btVector3 normal = apart.fuzzyZero() ? btVector3(0, 1, 0) : apart.normalized();
        // The depth is a token: just below zero, so that the point reads as touching whatever the
        // real penetration is.
        out->addContactPoint(normal, b->getWorldTransform().getOrigin(), -1e-4f);
    }
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override { manifolds.push_back(manifold_); }

private:
    btPersistentManifold* manifold_;
};

// Its own collision object, not a child of a compound: a compound's manifolds name children.
bool Simple(const btCollisionObjectWrapper* w) {
    // Inside a compound the wrapper carries the child's shape while the object still carries the
    // compound, so the two pointers differ.
    return w->getCollisionShape() == w->getCollisionObject()->getCollisionShape() &&
           HasExactOverlapTest(*w->getCollisionShape());
}

bool IsTrigger(const btCollisionObjectWrapper* w) {
    const Proxy* p = ProxyOf(w->getCollisionObject());
    return p && p->trigger;
}

} // namespace

btCollisionAlgorithm* Dispatcher::findAlgorithm(const btCollisionObjectWrapper* a,
                                                const btCollisionObjectWrapper* b,
                                                btPersistentManifold* sharedManifold,
                                                ebtDispatcherQueryType queryType) {
    if (queryType != BT_CONTACT_POINT_ALGORITHMS || !(IsTrigger(a) || IsTrigger(b)) || !Simple(a) ||
        !Simple(b))
        return btCollisionDispatcher::findAlgorithm(a, b, sharedManifold, queryType);
    btCollisionAlgorithmConstructionInfo info;
    info.m_dispatcher1 = this;
    info.m_manifold = sharedManifold;
    // Bullet destroys an algorithm and then hands its memory back to the dispatcher, so the memory
    // must come from the dispatcher's allocator, not from plain new.
    void* memory = allocateCollisionAlgorithm(sizeof(TriggerOverlap));
    return new (memory) TriggerOverlap(info, a->getCollisionObject(), b->getCollisionObject());
}

} // namespace engine::physics::detail
