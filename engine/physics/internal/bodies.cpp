// Rigid bodies on the Bullet side: their settings, shapes and place in the world.
#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/internal/backend.h"
#include "engine/physics/internal/joints.h"
#include "engine/physics/internal/poses.h"
#include "engine/physics/internal/shapes.h"
#include "engine/scene/game_object.h"

namespace engine::physics::detail {

// Starts with a mass of 1, no motion state and the state's own empty shape, so Bullet has a valid
// shape until RebuildBody chooses one. Poses therefore go in through setWorldTransform.
BodyState::BodyState(Rigidbody& rb) : owner(&rb) {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty, btVector3(1, 1, 1));
    body = std::make_unique<btRigidBody>(info);
    proxy.body = this;
    proxy.owner = &rb;
    proxy.shapeless = true;
}

BodyState::~BodyState() = default;

namespace {

// Per-second drag as Bullet's damping, so a step loses v * drag * dt like the common engines.
float DampingFor(float dragPerSecond) {
    // Written as a negation so that NaN, like zero and negative drag, ends as no damping.
    if (!(dragPerSecond > 0)) return 0;
    const float keep = 1.0f / (1.0f + dragPerSecond * FIXED_STEP_SECONDS);
    // Bullet scales velocity by (1 - damping)^dt each step, so the wanted factor is raised to
    // steps per second. Drag 1 gives keep 1/1.02 = 0.980, 0.980^50 = about 0.37 and damping 0.63;
    // over 0.02 s Bullet gets 0.980 back.
    return std::clamp(1.0f - std::pow(keep, 1.0f / FIXED_STEP_SECONDS), 0.0f, 1.0f);
}

// Bullet multiplies motion by these factors per axis: freezing only y gives (1, 0, 1).
btVector3 FreeAxes(RigidbodyConstraints c, RigidbodyConstraints x, RigidbodyConstraints y,
                   RigidbodyConstraints z) {
    return {HasAny(c, x) ? 0.0f : 1.0f, HasAny(c, y) ? 0.0f : 1.0f, HasAny(c, z) ? 0.0f : 1.0f};
}

} // namespace

void Backend::ApplySettings(BodyState& b) {
    const BodySettings now = SettingsOf(*b.owner);
    if (b.appliedOnce && now == b.applied) return;
    const Rigidbody& rb = *b.owner;
    // Reported on the first pass, then again when the value changes or a rebuild has cleared
    // appliedOnce, not on every call.
    if (!(now.mass > 0) && (!b.appliedOnce || now.mass != b.applied.mass))
        Log::Warning("Rigidbody on " + rb.gameObject().name() + ": mass must be above zero, using 0.001");
    const bool motionChanged = !b.appliedOnce || now.isKinematic != b.applied.isKinematic;
    // Bullet derives a kinematic body's velocity from its moves; let go, it starts at rest.
    const bool letGo = b.appliedOnce && b.applied.isKinematic && !now.isKinematic;
    // Read before the removal below clears it. RebuildBody has already taken the body out, so
    // there this is false and RebuildBody adds the body itself.
    const bool wasInWorld = b.inWorld;
    // Bullet sorts a body by its static and kinematic flags when it is added, so the body must be
    // out while they change.
    if (motionChanged) RemoveBodyFromWorld(b);
    // Stored before AddBodyToWorld runs, since that reads gravity, kinematic state and sleep
    // threshold from `applied`.
    b.applied = now;
    b.appliedOnce = true;

    btRigidBody& body = *b.body;
    const float mass = now.mass > 0 ? now.mass : 0.001f;
    if (now.isKinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        // Without a shape the body turns like a solid cube of side 1, whose inertia is mass / 6
        // about each axis: mass 6 gives 1.
        btVector3 inertia = b.proxy.shapeless ? btVector3(1, 1, 1) * (mass / 6.0f)
                                              : InertiaOf(*body.getCollisionShape(), mass);
        body.setMassProps(mass, inertia);
    }
    // Never static to Bullet (setMassProps(0) says so): a kinematic body must stay on the list of
    // bodies whose velocity Bullet derives from their moves.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (now.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    // Has to follow setMassProps, which sets the static flag again for mass zero.
    body.setCollisionFlags(flags);
    body.setDamping(DampingFor(now.drag), DampingFor(now.angularDrag));
    body.setFlags(now.useGravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                 : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(now.useGravity && !now.isKinematic ? dynamics_->getGravity() : btVector3(0, 0, 0));
    using C = RigidbodyConstraints;
    const C c = now.constraints;
    body.setLinearFactor(FreeAxes(c, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(FreeAxes(c, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    if (letGo) {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else if (!now.isKinematic) {
        // A frozen axis stops now; Bullet's factors only keep it from gaining speed again.
        body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    }
    // With a bounding radius of 1, a step that moves the body more than 0.5 is swept with a sphere
    // of radius 0.8. A threshold of zero turns the sweep off.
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
    // From e = v²/2: a threshold of 0.005 gives 0.1 for linear speed and 0.2 for angular speed.
    body.setSleepingThresholds(sleepSpeed, 2.0f * sleepSpeed);
    // setMassProps changes only the local inertia; this carries it into the world-space tensor.
    body.updateInertiaTensor();

    if (motionChanged) {
        b.proxy.motion = b.motion();
        // Followers keep their own copy of the body's motion in their proxies, and their pairs
        // were chosen under the old one.
        for (Collider* f : b.followers) {
            ColliderState& s = ColliderStateOf(*f);
            s.proxy.motion = b.motion();
            RefreshProxy(s);
        }
        if (wasInWorld) AddBodyToWorld(b);
    } else if (b.inWorld) {
        // Forced, because plain setActivationState leaves a body marked DISABLE_DEACTIVATION as it
        // is. Kinematic bodies keep that mark from AddBodyToWorld.
        if (!now.isKinematic)
            body.forceActivationState(now.sleepThreshold > 0 ? ACTIVE_TAG : DISABLE_DEACTIVATION);
        body.activate(true);
    }
}

void Backend::RebuildBody(BodyState& b) {
    RemoveBodyFromWorld(b);
    // The body may still point at the compound freed here, so nothing may read its shape before
    // setCollisionShape below.
    b.compound.reset();
    btCollisionShape* shape = &b.empty;
    b.proxy.single = nullptr;
    b.proxy.children = nullptr;
    b.proxy.shapeless = b.solids.empty();
    const GameObject& own = b.owner->gameObject();
    // A lone collider on the body's own object with no centre offset can lend its shape directly.
    // One on a child object, or off centre, needs a compound to hold its offset.
    if (b.solids.size() == 1 && &b.solids[0]->gameObject() == &own &&
        ColliderStateOf(*b.solids[0]).desc.center == Vector3::Zero()) {
        ColliderState& s = ColliderStateOf(*b.solids[0]);
        s.childIndex = 0;
        shape = s.shape.get();
        b.proxy.single = b.solids[0];
        b.proxy.serial = s.serial;
    } else if (!b.solids.empty()) {
        // Bullet's tree over the children is built only from nine colliders up; fewer are walked
        // as a list.
        b.compound =
            std::make_unique<btCompoundShape>(b.solids.size() > 8, static_cast<int>(b.solids.size()));
        for (std::size_t i = 0; i < b.solids.size(); ++i) {
            ColliderState& s = ColliderStateOf(*b.solids[i]);
            // Must equal the position in `solids`: the proxy hands out that same list for finding
            // a collider from a contact's child index.
            s.childIndex = static_cast<int>(i);
            b.compound->addChildShape(btTransform::getIdentity(), s.shape.get());
        }
        b.proxy.children = &b.solids;
        shape = b.compound.get();
    }
    b.body->setCollisionShape(shape);
    b.shapeDirty = false;
    // Before ApplySettings, which takes inertia and sweep radius from the compound and needs the
    // children in place, not at identity.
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
    // Climbs from the collider to just below the body. A collider at (1, 0, 0) under a parent at
    // (0, 2, 0) with scale 2 and no rotation ends at (2, 2, 0). On the body's own object the loop
    // does not run.
    for (const Transform* t = &c.transform(); t && t != &body; t = t->parent()) {
        position = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), position);
        rotation = t->localRotation() * rotation;
    }
    // Bullet's transforms carry no scale, so the body's own scale goes into the offset.
    return ObjectPose(desc, Vector3::Scale(body.lossyScale(), position), rotation);
}

void Backend::UpdateCompoundChildren(BodyState& b) {
    const Transform& own = b.owner->transform();
    bool changed = false;
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        const Collider& c = *b.solids[i];
        const btTransform local = PoseInBody(own, c, ColliderStateOf(c).desc);
        const btTransform& now = b.compound->getChildTransform(static_cast<int>(i));
        // Exact comparison works because unchanged local poses give the same bits every time.
        if (now.getOrigin() == local.getOrigin() && now.getBasis() == local.getBasis()) continue;
        b.compound->updateChildTransform(static_cast<int>(i), local, true);
        changed = true;
    }
    // A sleeping body's box is not refreshed by the step.
    if (changed && b.inWorld) dynamics_->updateSingleAabb(b.body.get());
}

void Backend::AddBodyToWorld(BodyState& b) {
    // A body with a dirty shape stays out until RebuildBody clears the mark and calls this again.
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
    // Bullet derives kinematic velocity from the gap between these two poses; a stale one would
    // turn the placement into a burst of speed.
    body.setInterpolationWorldTransform(pose);
    // Group and mask are given because Bullet's short form would keep kinematic bodies from
    // pairing with static and other kinematic ones.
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
    // Removal destroys the manifolds that callbacks may still be reading, so contacts are copied
    // first; joints go next, while the body is still in the world.
    contacts_.Preserve();
    CutJoints(*b.body);
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

} // namespace engine::physics::detail
