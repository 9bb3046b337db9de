#include "engine/physics/internal/backend.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/internal/convert.h"
#include "engine/physics/internal/shapes.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::physics::detail {

namespace {

void SwapRemove(std::vector<Collider*>& list, std::size_t index) {
    list[index] = list.back();
    ColliderStateOf(*list[index]).index = index;
    list.pop_back();
}

void SwapRemove(std::vector<Rigidbody*>& list, std::size_t index) {
    list[index] = list.back();
    BodyStateOf(*list[index]).index = index;
    list.pop_back();
}

// World pose and scale; objects at the root (most bodies) read their fields directly.
Vector3 PositionOf(const Transform& t) {
    return t.parent() ? t.position() : t.localPosition();
}
Quaternion RotationOf(const Transform& t) {
    return t.parent() ? t.rotation() : t.localRotation();
}
Vector3 ScaleOf(const Transform& t) {
    return t.parent() ? t.lossyScale() : t.localScale();
}

// Where a standalone collider's Bullet object sits for a transform pose.
btTransform ObjectPose(const ShapeDesc& desc, Vector3 position, Quaternion rotation) {
    if (desc.upright) return ToBt(position + desc.center, Quaternion::Identity());
    return ToBt(position + rotation * desc.center, rotation);
}

} // namespace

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

BodyState::BodyState(Rigidbody& rb) : owner(&rb) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty, btVector3(1, 1, 1));
    body = std::make_unique<btRigidBody>(info);
    proxy.body = this;
    proxy.owner = &rb;
    proxy.shapeless = true;
}

BodyState::~BodyState() = default;

Backend::Backend(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get());
    dynamics_->setGravity(btVector3(0, -9.81f, 0));
    dynamics_->getPairCache()->setOverlapFilterCallback(&filter_);
}

Backend::~Backend() {
    // Components normally leave before their world's systems go; cut any stragglers loose.
    while (!colliders_.empty()) RemoveCollider(*colliders_.back());
    while (!bodies_.empty()) RemoveBody(*bodies_.back());
    dynamics_.reset();
    solver_.reset();
    broadphase_.reset();
    dispatcher_.reset();
    config_.reset();
}

// ---- Registration ----

void Backend::AddCollider(Collider& c) {
    ColliderState& s = ColliderStateOf(c);
    if (s.placement != Placement::Out) return;
    if (++nextSerial_ == 0) ++nextSerial_; // zero means "not registered"
    s.serial = nextSerial_;
    s.index = colliders_.size();
    colliders_.push_back(&c);
    s.placement = Placement::Unresolved;
    unresolved_.push_back(&c);
}

void Backend::RemoveCollider(Collider& c) {
    ColliderState& s = ColliderStateOf(c);
    if (s.placement == Placement::Out) return;
    Unplace(c);
    SwapRemove(colliders_, s.index);
    contacts_.Forget(s.serial);
    s.serial = 0;
    s.placement = Placement::Out;
}

void Backend::AddBody(Rigidbody& rb) {
    BodyState& b = BodyStateOf(rb);
    if (b.registered) return;
    b.registered = true;
    b.index = bodies_.size();
    bodies_.push_back(&rb);
    ApplySettings(b);
    adopting_.push_back(&rb);
    MarkBodyDirty(b);
}

void Backend::RemoveBody(Rigidbody& rb) {
    BodyState& b = BodyStateOf(rb);
    if (!b.registered) return;
    RemoveBodyFromWorld(b);
    // Its colliders look for a new home: a parent's body, or none.
    for (Collider* c : b.solids) {
        ColliderState& s = ColliderStateOf(*c);
        s.body = nullptr;
        s.childIndex = -1;
        s.placement = Placement::Unresolved;
        unresolved_.push_back(c);
    }
    for (Collider* c : b.followers) {
        ColliderState& s = ColliderStateOf(*c);
        RemoveStandaloneFromWorld(s);
        s.body = nullptr;
        s.placement = Placement::Unresolved;
        unresolved_.push_back(c);
    }
    b.solids.clear();
    b.followers.clear();
    b.body->setCollisionShape(&b.empty);
    b.compound.reset();
    b.proxy.single = nullptr;
    b.proxy.children = nullptr;
    b.proxy.shapeless = true;
    std::erase(dirtyBodies_, &b);
    std::erase(adopting_, &rb);
    SwapRemove(bodies_, b.index);
    b.registered = false;
}

Rigidbody* Backend::AttachedBody(const Collider& c) {
    const ColliderState& s = ColliderStateOf(c);
    if (s.placement == Placement::Unresolved) Flush();
    return s.body ? s.body->owner : nullptr;
}

void Backend::MarkBodyDirty(BodyState& b) {
    if (b.shapeDirty && std::find(dirtyBodies_.begin(), dirtyBodies_.end(), &b) != dirtyBodies_.end()) return;
    b.shapeDirty = true;
    dirtyBodies_.push_back(&b);
}

// ---- Placement ----

static BodyState* NearestBody(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && BodyStateOf(*rb).registered)
            return &BodyStateOf(*rb);
    return nullptr;
}

void Backend::Flush() {
    if (!adopting_.empty()) {
        // A body that just arrived takes over the colliders beneath it.
        auto adopting = std::move(adopting_);
        adopting_.clear();
        for (Rigidbody* rb : adopting) {
            BodyState& b = BodyStateOf(*rb);
            for (Collider* c : rb->gameObject().GetComponentsInChildren<Collider>()) {
                ColliderState& s = ColliderStateOf(*c);
                if (s.placement == Placement::Out || s.placement == Placement::Unresolved || s.body == &b)
                    continue;
                if (Access::IsCharacter(*c) || NearestBody(*c) != &b) continue;
                Unplace(*c);
                s.placement = Placement::Unresolved;
                unresolved_.push_back(c);
            }
        }
    }
    while (!unresolved_.empty()) {
        auto pending = std::move(unresolved_);
        unresolved_.clear();
        for (Collider* c : pending)
            if (ColliderStateOf(*c).placement == Placement::Unresolved) Resolve(*c);
    }
    if (!dirtyBodies_.empty()) {
        auto dirty = std::move(dirtyBodies_);
        dirtyBodies_.clear();
        for (BodyState* b : dirty)
            if (b->registered && b->shapeDirty) RebuildBody(*b);
    }
    if (matrixDirty_) {
        // Pairs were filtered when they began: make Bullet find them again under the new matrix.
        matrixDirty_ = false;
        for (Collider* c : colliders_)
            if (auto& s = ColliderStateOf(*c); s.object && s.placement == Placement::Standalone)
                RefreshProxy(s);
        for (Rigidbody* rb : bodies_)
            if (auto& b = BodyStateOf(*rb); b.inWorld) RefreshProxy(b);
    }
}

void Backend::Unplace(Collider& c) {
    ColliderState& s = ColliderStateOf(c);
    switch (s.placement) {
    case Placement::Out:
        break;
    case Placement::Unresolved:
        std::erase(unresolved_, &c);
        break;
    case Placement::Standalone:
        RemoveStandaloneFromWorld(s);
        if (s.body) std::erase(s.body->followers, &c);
        break;
    case Placement::Solid: {
        BodyState& b = *s.body;
        // Out of Bullet at once: its shape may be about to go.
        RemoveBodyFromWorld(b);
        std::erase(b.solids, &c);
        MarkBodyDirty(b);
        break;
    }
    }
    s.body = nullptr;
    s.childIndex = -1;
    s.placement = Placement::Unresolved;
}

void Backend::Resolve(Collider& c) {
    ColliderState& s = ColliderStateOf(c);
    s.trigger = c.isTrigger;
    s.layer = c.gameObject().layer();
    RefreshShape(c, c.transform().lossyScale());
    if (Access::IsCharacter(c)) {
        PlaceStandaloneObject(c, nullptr);
        return;
    }
    BodyState* b = NearestBody(c);
    if (b && s.desc.kind == ShapeKind::Mesh && !b->applied.isKinematic)
        Log::Warning("MeshCollider on " + c.gameObject().name() +
                     " only follows its dynamic body: set convex for it to shape the body");
    if (b && !s.trigger && s.shape && s.desc.kind != ShapeKind::Mesh) {
        s.placement = Placement::Solid;
        s.body = b;
        b->solids.push_back(&c);
        MarkBodyDirty(*b);
        return;
    }
    PlaceStandaloneObject(c, b);
}

void Backend::PlaceStandaloneObject(Collider& c, BodyState* follows) {
    ColliderState& s = ColliderStateOf(c);
    s.placement = Placement::Standalone;
    s.body = follows;
    if (follows) follows->followers.push_back(&c);
    const bool character = Access::IsCharacter(c);
    s.proxy = Proxy{};
    s.proxy.single = &c;
    s.proxy.serial = s.serial;
    s.proxy.trigger = s.trigger && !character;
    s.proxy.character = character;
    s.proxy.layer = s.layer;
    s.proxy.body = follows;
    s.proxy.owner = follows ? follows->owner : nullptr;
    s.proxy.motion = character ? Motion::Kinematic : follows ? follows->motion() : Motion::Static;
    s.moved = false;
    AddStandaloneToWorld(s);
}

void Backend::AddStandaloneToWorld(ColliderState& s) {
    if (!s.shape || s.object) return;
    const Transform& t = s.owner->transform();
    s.position = t.position();
    s.rotation = t.rotation();
    s.object = std::make_unique<btCollisionObject>();
    s.object->setCollisionShape(s.shape.get());
    s.object->setWorldTransform(ObjectPose(s.desc, s.position, s.rotation));
    s.object->setUserPointer(&s.proxy);
    const bool atRest = s.proxy.motion == Motion::Static && !s.moved;
    int flags = atRest ? btCollisionObject::CF_STATIC_OBJECT : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (s.proxy.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    s.object->setCollisionFlags(flags);
    dynamics_->addCollisionObject(s.object.get(), btBroadphaseProxy::DefaultFilter,
                                  btBroadphaseProxy::AllFilter);
    if (atRest) {
        // Awake for one step so it meets sleeping bodies it was placed over, then at rest.
        s.object->forceActivationState(ACTIVE_TAG);
        settling_.push_back(&s);
    } else {
        s.object->forceActivationState(DISABLE_DEACTIVATION);
    }
}

// Pairs found again need one pass of the narrow phase, which Bullet skips between two
// sleepers: keep the object awake for its next step.
void Backend::RefreshProxy(ColliderState& s) {
    if (!s.object) return;
    contacts_.Preserve();
    dynamics_->refreshBroadphaseProxy(s.object.get());
    if (s.object->getActivationState() == ISLAND_SLEEPING) {
        s.object->forceActivationState(ACTIVE_TAG);
        settling_.push_back(&s);
    }
}

void Backend::RefreshProxy(BodyState& b) {
    contacts_.Preserve();
    dynamics_->refreshBroadphaseProxy(b.body.get());
    b.stillSteps = 0;
    if (b.body->getActivationState() == ISLAND_SLEEPING)
        b.body->forceActivationState(b.applied.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

void Backend::RemoveStandaloneFromWorld(ColliderState& s) {
    if (!s.object) return;
    contacts_.Preserve(); // the object's pairs and their contacts go with it
    dynamics_->removeCollisionObject(s.object.get());
    s.object.reset();
    std::erase(settling_, &s);
}

bool Backend::RefreshShape(Collider& c, Vector3 lossyScale) {
    ColliderState& s = ColliderStateOf(c);
    ShapeDesc desc = Access::Describe(c, lossyScale);
    if (desc == s.desc && (s.shape || desc.kind == ShapeKind::None)) return false;
    const bool kindChanged = desc.kind != s.desc.kind;
    // Bullet must let go of the old shape before it is freed.
    if (s.placement == Placement::Standalone) RemoveStandaloneFromWorld(s);
    if (s.placement == Placement::Solid) {
        RemoveBodyFromWorld(*s.body);
        MarkBodyDirty(*s.body);
    }
    BuiltShape built = BuildShape(desc);
    s.shape = std::move(built.shape);
    s.meshArray = std::move(built.mesh);
    s.desc = std::move(desc);
    if (s.placement == Placement::Standalone) {
        if (kindChanged && !Access::IsCharacter(c)) {
            Unplace(c);
            unresolved_.push_back(&c);
        } else {
            AddStandaloneToWorld(s);
        }
    } else if (s.placement == Placement::Solid && (!s.shape || kindChanged)) {
        Unplace(c);
        unresolved_.push_back(&c);
    }
    return true;
}

// ---- Bodies ----

namespace {

// Per-second drag as Bullet's damping, so a step loses v * drag * dt like the common engines.
float DampingFor(float dragPerSecond) {
    if (!(dragPerSecond > 0)) return 0;
    const float keep = 1.0f / (1.0f + dragPerSecond * FIXED_STEP_SECONDS);
    return std::clamp(1.0f - std::pow(keep, 1.0f / FIXED_STEP_SECONDS), 0.0f, 1.0f);
}

btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

} // namespace

void Backend::ApplySettings(BodyState& b) {
    const Rigidbody& rb = *b.owner;
    BodySettings now{rb.mass,
                     rb.drag,
                     rb.angularDrag,
                     rb.useGravity,
                     rb.isKinematic,
                     rb.constraints,
                     rb.collisionDetectionMode,
                     rb.sleepThreshold};
    if (b.appliedOnce && now == b.applied) return;
    if (!(now.mass > 0) && (!b.appliedOnce || now.mass != b.applied.mass))
        Log::Warning("Rigidbody on " + rb.gameObject().name() + ": mass must be above zero, using 0.001");
    const bool motionChanged = !b.appliedOnce || now.isKinematic != b.applied.isKinematic;
    const bool wasInWorld = b.inWorld;
    if (motionChanged) RemoveBodyFromWorld(b);
    b.applied = now;
    b.appliedOnce = true;

    btRigidBody& body = *b.body;
    const float mass = now.mass > 0 ? now.mass : 0.001f;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (now.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        btVector3 inertia = b.proxy.shapeless ? btVector3(1, 1, 1) * (mass / 6.0f)
                                              : InertiaOf(*body.getCollisionShape(), mass);
        body.setMassProps(mass, inertia);
    }
    body.setCollisionFlags(flags);
    body.setDamping(DampingFor(now.drag), DampingFor(now.angularDrag));
    body.setFlags(now.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                 : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(now.useGravity && !now.isKinematic ? dynamics_->getGravity() : btVector3(0, 0, 0));
    using C = RigidbodyConstraints;
    const C c = now.constraints;
    body.setLinearFactor(FreeAxes(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(FreeAxes(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    if (now.detection == CollisionDetectionMode::Continuous && !b.proxy.shapeless) {
        btVector3 center;
        btScalar radius = 0;
        body.getCollisionShape()->getBoundingSphere(center, radius);
        body.setCcdMotionThreshold(radius * 0.5f);
        body.setCcdSweptSphereRadius(radius * 0.8f);
    } else {
        body.setCcdMotionThreshold(0);
        body.setCcdSweptSphereRadius(0);
    }
    // Energy per kilogram as the speed it stands for.
    const float sleepSpeed = std::sqrt(2.0f * std::max(0.0f, now.sleepThreshold));
    body.setSleepingThresholds(sleepSpeed, 2.0f * sleepSpeed);
    body.updateInertiaTensor();

    if (motionChanged) {
        b.proxy.motion = b.motion();
        for (Collider* f : b.followers) {
            ColliderState& s = ColliderStateOf(*f);
            s.proxy.motion = b.motion();
            RefreshProxy(s);
        }
        if (wasInWorld) AddBodyToWorld(b);
    } else if (b.inWorld) {
        if (!now.isKinematic)
            body.forceActivationState(now.sleepThreshold > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        body.activate(true);
    }
}

void Backend::RebuildBody(BodyState& b) {
    RemoveBodyFromWorld(b);
    b.compound.reset();
    btCollisionShape* shape = &b.empty;
    b.proxy.single = nullptr;
    b.proxy.children = nullptr;
    b.proxy.shapeless = b.solids.empty();
    const GameObject& own = b.owner->gameObject();
    if (b.solids.size() == 1 && &b.solids[0]->gameObject() == &own &&
        ColliderStateOf(*b.solids[0]).desc.center == Vector3::Zero()) {
        ColliderState& s = ColliderStateOf(*b.solids[0]);
        s.childIndex = 0;
        shape = s.shape.get();
        b.proxy.single = b.solids[0];
        b.proxy.serial = s.serial;
    } else if (!b.solids.empty()) {
        b.compound =
            std::make_unique<btCompoundShape>(b.solids.size() > 8, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            ColliderState& s = ColliderStateOf(*b.solids[i]);
            s.childIndex = static_cast<int>(i);
            b.compound->addChildShape(btTransform::getIdentity(), s.shape.get());
        }
        b.proxy.children = &b.solids;
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    b.shapeDirty = false;
    if (b.compound) UpdateCompoundChildren(b);
    b.appliedOnce = false; // mass and sweep radius depend on the shape
    ApplySettings(b);
    AddBodyToWorld(b);
}

// A child collider's pose in its body's frame, from the local poses between them: the world
// poses would differ by rounding every step and make Bullet rebuild the compound's pairs.
static btTransform PoseInBody(const Transform& body, const Collider& c, const ShapeDesc& desc) {
    Vector3 position;
    Quaternion rotation;
    for (const Transform* t = &c.transform(); t && t != &body; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
        rotation = t->localRotation() * rotation;
    }
    return ObjectPose(desc, Vector3::Scale(body.lossyScale(), position), rotation);
}

void Backend::UpdateCompoundChildren(BodyState& b) {
    const Transform& own = b.owner->transform();
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        const Collider& c = *b.solids[i];
        const btTransform local = PoseInBody(own, c, ColliderStateOf(c).desc);
        const btTransform& now = b.compound->getChildTransform(static_cast<int>(i));
        if (now.getOrigin() == local.getOrigin() && now.getBasis() == local.getBasis()) continue;
        b.compound->updateChildTransform(static_cast<int>(i), local, true);
    }
}

void Backend::AddBodyToWorld(BodyState& b) {
    if (!b.registered || b.inWorld || b.shapeDirty) return;
    btRigidBody& body = *b.body;
    body.setUserPointer(&b.proxy);
    b.proxy.layer = b.owner->gameObject().layer();
    b.proxy.motion = b.motion();
    const Transform& t = b.owner->transform();
    b.position = t.position();
    b.rotation = t.rotation();
    const btTransform pose = ToBt(b.position, b.rotation);
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    dynamics_->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (!b.applied.useGravity || b.applied.isKinematic) body.setGravity(btVector3(0, 0, 0));
    const bool neverSleeps = b.applied.isKinematic || b.applied.sleepThreshold <= 0;
    body.forceActivationState(neverSleeps ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    b.stillSteps = 0; // awake long enough to meet what it was placed over
    b.inWorld = true;
}

void Backend::RemoveBodyFromWorld(BodyState& b) {
    if (!b.inWorld) return;
    contacts_.Preserve();
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

// ---- The step ----

void Backend::SyncTransforms(bool forQuery) {
    // Colliders first: a changed shape, trigger flag or layer may restructure a body.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        Collider& c = *colliders_[i];
        ColliderState& s = ColliderStateOf(c);
        if (s.placement == Placement::Unresolved) continue;
        if (c.isTrigger != s.trigger && !Access::IsCharacter(c)) {
            Unplace(c);
            unresolved_.push_back(&c);
            continue;
        }
        RefreshShape(c, ScaleOf(c.gameObject().transform()));
        if (s.placement == Placement::Standalone) SyncStandalone(s, forQuery);
    }
    Flush();
    for (Rigidbody* rb : bodies_) SyncBody(BodyStateOf(*rb), forQuery);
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
    ApplySettings(b);
    if (!b.inWorld) return;
    btRigidBody& body = *b.body;
    GameObject& go = b.owner->gameObject();
    if (go.layer() != b.proxy.layer) {
        b.proxy.layer = go.layer();
        RefreshProxy(b);
    }
    Transform& t = go.transform();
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
    for (Rigidbody* rb : bodies_) {
        BodyState& b = BodyStateOf(*rb);
        if (!b.inWorld || b.applied.isKinematic || !b.body->isActive()) continue;
        const btTransform& pose = b.body->getWorldTransform();
        Transform& t = rb->gameObject().transform();
        t.SetPosition(FromBt(pose.getOrigin()));
        t.SetRotation(FromBt(pose.getRotation()));
        // Read back, so the next step can tell game code's moves from ours.
        b.position = PositionOf(t);
        b.rotation = RotationOf(t);
    }
}

void Backend::SetGravity(Vector3 gravity) {
    dynamics_->setGravity(ToBt(gravity));
    // Bullet only tells awake bodies.
    for (Rigidbody* rb : bodies_) {
        BodyState& b = BodyStateOf(*rb);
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
