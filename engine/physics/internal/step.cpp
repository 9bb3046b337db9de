// One physics step: poses in from the transforms, Bullet's step, poses out, contacts.
#include <algorithm>

#include "engine/physics/internal/backend.h"
#include "engine/physics/internal/poses.h"
#include "engine/physics/internal/prefetch.h"
#include "engine/scene/game_object.h"

namespace engine::physics::detail {

namespace {

bool ShapeCurrent(const Collider& c, const ColliderState& s, Vector3 scale) {
    const ShapeDesc desc = Access::Describe(c, scale);
    return desc == s.desc && (s.shape || desc.kind == ShapeKind::None);
}

} // namespace

void Backend::SyncTransforms(bool forQuery) {
    // Waking what a move passes costs a broadphase search a move: only worth it with sleepers,
    // looked for at the first move (most steps have none).
    sleepersKnown_ = false;
    // Colliders first: a changed shape, trigger flag or layer may restructure a body.
    const std::size_t colliders = colliders_.size();
    for (std::size_t i = 0; i < colliders; ++i) {
        if (i + PREFETCH_FAR < colliders) Prefetch(colliders_[i + PREFETCH_FAR], 2);
        if (i + PREFETCH_NEAR < colliders) {
            const ColliderState& ahead = *colliders_[i + PREFETCH_NEAR];
            Prefetch(ahead.owner, 2);
            Prefetch(ahead.transform);
        }
        ColliderState& s = *colliders_[i];
        Collider& c = *s.owner;
        if (s.placement == Placement::Unresolved) continue;
        if (c.isTrigger != s.trigger && !Access::IsCharacter(c)) {
            Unplace(c);
            unresolved_.push_back(&c);
            continue;
        }
        // Asked every step, changed hardly ever: the rebuild stays out of this loop.
        const Vector3 scale = ScaleOf(*s.transform);
        if (!ShapeCurrent(c, s, scale)) RefreshShape(c, scale);
        if (s.placement == Placement::Standalone) SyncStandalone(s, forQuery);
    }
    Flush();
    const std::size_t bodies = bodies_.size();
    for (std::size_t i = 0; i < bodies; ++i) {
        if (i + PREFETCH_FAR < bodies) Prefetch(&bodies_[i + PREFETCH_FAR]->proxy, 3);
        if (i + PREFETCH_NEAR < bodies) {
            const BodyState& ahead = *bodies_[i + PREFETCH_NEAR];
            Prefetch(&ahead.owner->mass);
            Prefetch(ahead.transform);
            Prefetch(&ahead.body->getLinearVelocity());
        }
        if (i + PREFETCH_NEXT < bodies) Prefetch(&bodies_[i + PREFETCH_NEXT]->transform->gameObject());
        SyncBody(*bodies_[i], forQuery);
    }
}

void Backend::SyncStandalone(ColliderState& s, bool forQuery) {
    GameObject& go = s.owner->gameObject();
    if (go.layer() != s.layer) {
        s.layer = go.layer();
        s.proxy.layer = s.layer;
        RefreshProxy(s);
    }
    if (!s.object) return;
    const Transform& t = go.transform();
    const Vector3 p = PositionOf(t);
    const Quaternion q = RotationOf(t);
    if (p == s.position && q == s.rotation) return;
    s.position = p;
    s.rotation = q;
    const btTransform pose = ObjectPose(s.desc, p, q);
    if (!s.proxy.trigger) WakeAround(*s.object, pose);
    s.object->setWorldTransform(pose);
    if (s.proxy.motion == Motion::Static && !s.moved) {
        // Moved by game code: from now on Bullet keeps it awake and lets it wake what it touches.
        s.moved = true;
        s.object->setCollisionFlags((s.object->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                    btCollisionObject::CF_KINEMATIC_OBJECT);
        s.object->forceActivationState(DISABLE_DEACTIVATION);
        std::erase(settling_, &s);
    }
    if (forQuery) dynamics_->updateSingleAabb(s.object.get());
}

void Backend::SyncBody(BodyState& b, bool forQuery) {
    if (!b.appliedOnce || !(SettingsOf(*b.owner) == b.applied)) ApplySettings(b);
    if (!b.inWorld) return;
    btRigidBody& body = *b.body;
    Transform& t = *b.transform;
    GameObject& go = t.gameObject();
    if (go.layer() != b.proxy.layer) {
        b.proxy.layer = go.layer();
        RefreshProxy(b);
    }
    if (b.hasMovePosition) t.SetPosition(b.movePosition);
    if (b.hasMoveRotation) t.SetRotation(b.moveRotation);
    b.hasMovePosition = b.hasMoveRotation = false;
    const Vector3 p = PositionOf(t);
    const Quaternion q = RotationOf(t);
    if (p != b.position || q != b.rotation) {
        b.position = p;
        b.rotation = q;
        const btTransform pose = ToBt(p, q);
        if (!b.proxy.shapeless) WakeAround(body, pose);
        body.setWorldTransform(pose);
        if (!b.applied.isKinematic) {
            // A dynamic body whose transform game code set is teleported there.
            body.setInterpolationWorldTransform(pose);
            body.activate(true);
        } else {
            b.stillSteps = 0;
            if (body.getActivationState() == ISLAND_SLEEPING) body.forceActivationState(DISABLE_DEACTIVATION);
        }
        if (forQuery) dynamics_->updateSingleAabb(&body);
    } else if (b.applied.isKinematic && !forQuery && ++b.stillSteps >= 2 &&
               body.getActivationState() != ISLAND_SLEEPING) {
        // Still for a step, so Bullet has seen its velocity drop to zero: let what rests on it
        // fall asleep. (Bullet keeps waking whatever touches an awake kinematic body.)
        body.forceActivationState(ISLAND_SLEEPING);
    }
    if (!b.applied.isKinematic) b.proxy.velocity = FromBt(body.getLinearVelocity());
    if (b.compound) UpdateCompoundChildren(b);
}

void Backend::WakeAround(const btCollisionObject& moved, const btTransform& to) {
    if (!sleepersKnown_) {
        // Nothing in a sync puts a body to sleep: none asleep now, none to wake until it ends.
        sleepersKnown_ = true;
        sleepersAround_ = false;
        for (const BodyState* body : bodies_) {
            const BodyState& b = *body;
            if (b.inWorld && !b.applied.isKinematic && b.body->getActivationState() == ISLAND_SLEEPING) {
                sleepersAround_ = true;
                break;
            }
        }
    }
    if (!sleepersAround_) return;
    struct Waker final : btBroadphaseAabbCallback {
        const btCollisionObject* self = nullptr;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (object != self && object->getActivationState() == ISLAND_SLEEPING)
                if (auto* body = btRigidBody::upcast(object); body && !body->isStaticOrKinematicObject())
                    body->activate(true);
            return true;
        }
    } waker;
    waker.self = &moved;
    btVector3 lo, hi;
    moved.getCollisionShape()->getAabb(to, lo, hi);
    if (const btBroadphaseProxy* handle = moved.getBroadphaseHandle()) {
        lo.setMin(handle->m_aabbMin);
        hi.setMax(handle->m_aabbMax);
    }
    const btVector3 margin(0.05f, 0.05f, 0.05f);
    dynamics_->getBroadphase()->aabbTest(lo - margin, hi + margin, waker);
}

void Backend::Step() {
    ++steps_;
    SyncTransforms(false);
    // No sub-steps: one call, one step of exactly 0.02 s.
    dynamics_->stepSimulation(FIXED_STEP_SECONDS, 0, FIXED_STEP_SECONDS);
    SettleStatics();
    WriteBack();
    contacts_.Gather(*dispatcher_);
    contacts_.Confirm([this](const Collider& a, const Collider& b) { return StillTouching(a, b); });
    contacts_.Deliver();
}

namespace {

const btCollisionObject* ObjectOf(const ColliderState& s) {
    if (s.placement == Placement::Solid) return s.body->inWorld ? s.body->body.get() : nullptr;
    return s.object.get();
}

class NearChildren final : public btCollisionWorld::ContactResultCallback {
public:
    NearChildren(const btCollisionObject* a, int childA, int childB)
        : a_(a), childA_(childA), childB_(childB) {
        m_closestDistanceThreshold = 0.02f; // Bullet's own contact margin
    }
    bool touching = false;
    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper*, int, int index1) override {
        const bool swapped = w0->getCollisionObject() != a_;
        const int ia = swapped ? index1 : index0, ib = swapped ? index0 : index1;
        if ((childA_ < 0 || ia == childA_) && (childB_ < 0 || ib == childB_)) touching = true;
        return 0;
    }

private:
    const btCollisionObject* a_;
    int childA_, childB_;
};

} // namespace

// Bullet drops a compound child's manifold whenever their bounding boxes part by a hair, as
// they do at rest; ask again with the contact margin before calling that an exit.
bool Backend::StillTouching(const Collider& a, const Collider& b) {
    const ColliderState& sa = ColliderStateOf(a);
    const ColliderState& sb = ColliderStateOf(b);
    const bool compoundA = sa.placement == Placement::Solid && sa.body->compound;
    const bool compoundB = sb.placement == Placement::Solid && sb.body->compound;
    if (!compoundA && !compoundB) return false;
    const btCollisionObject* oa = ObjectOf(sa);
    const btCollisionObject* ob = ObjectOf(sb);
    if (!oa || !ob) return false;
    NearChildren check(oa, compoundA ? sa.childIndex : -1, compoundB ? sb.childIndex : -1);
    dynamics_->contactPairTest(const_cast<btCollisionObject*>(oa), const_cast<btCollisionObject*>(ob), check);
    return check.touching;
}

void Backend::SettleStatics() {
    for (ColliderState* s : settling_)
        if (s->object) s->object->setActivationState(ISLAND_SLEEPING);
    settling_.clear();
}

void Backend::WriteBack() {
    auto write = [](BodyState& b, Transform& t) {
        const btTransform& pose = b.body->getWorldTransform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
    };
    nested_.clear();
    const std::size_t bodies = bodies_.size();
    for (std::size_t i = 0; i < bodies; ++i) {
        if (i + PREFETCH_FAR < bodies) Prefetch(&bodies_[i + PREFETCH_FAR]->compound);
        if (i + PREFETCH_NEAR < bodies) {
            const BodyState& ahead = *bodies_[i + PREFETCH_NEAR];
            Prefetch(ahead.transform);
            Prefetch(&ahead.body->getWorldTransform(), 2);
            Prefetch(BulletSlots::ActivationState(ahead.body.get()));
        }
        BodyState& b = *bodies_[i];
        // Bullet's flags, not the settings: they sit on the line that says whether it is awake.
        if (!b.inWorld || b.body->isKinematicObject() || !b.body->isActive()) continue;
        Transform& t = *b.transform;
        if (t.parent()) {
            int depth = 0;
            for (const Transform* up = t.parent(); up; up = up->parent()) ++depth;
            nested_.emplace_back(depth, &b);
            continue;
        }
        write(b, t);
        // Read back, so the next step can tell game code's moves from ours.
        b.position = t.localPosition();
        b.rotation = t.localRotation();
    }
    if (nested_.empty()) return;
    // Bodies inside other bodies (a ragdoll's bones): parents first, so a child's pose is the
    // last word on where it is.
    std::sort(nested_.begin(), nested_.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    for (auto& [depth, b] : nested_) write(*b, *b->transform);
    for (auto& [depth, b] : nested_) {
        const Transform& t = *b->transform;
        b->position = t.position();
        b->rotation = t.rotation();
    }
}

void Backend::SetGravity(Vector3 gravity) {
    dynamics_->setGravity(ToBt(gravity));
    // Bullet only tells awake bodies.
    for (BodyState* body : bodies_) {
        BodyState& b = *body;
        if (!b.applied.useGravity || b.applied.isKinematic) continue;
        b.body->setGravity(ToBt(gravity));
        if (b.inWorld) b.body->activate(true);
    }
}

void Backend::Refresh(Collider& c) {
    ColliderState& s = ColliderStateOf(c);
    if (s.placement == Placement::Out) return;
    if (s.placement == Placement::Unresolved) Flush();
    RefreshShape(c, c.transform().lossyScale());
    if (s.placement == Placement::Unresolved) Flush();
    if (s.placement == Placement::Standalone && c.gameObject().layer() != s.layer) {
        s.layer = c.gameObject().layer();
        s.proxy.layer = s.layer;
        RefreshProxy(s);
    }
}

void Backend::PlaceStandalone(Collider& c, Vector3 position, Quaternion rotation) {
    ColliderState& s = ColliderStateOf(c);
    if (s.placement != Placement::Standalone || !s.object) return;
    s.position = position;
    s.rotation = rotation;
    s.object->setWorldTransform(ObjectPose(s.desc, position, rotation));
    dynamics_->updateSingleAabb(s.object.get());
}

} // namespace engine::physics::detail
