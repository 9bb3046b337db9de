/*
 * Mirrors the scene's colliders and bodies in a Bullet world. Adding a collider or body only
 * queues it, while removing one detaches it from Bullet at once. Flush then works through the
 * queues in a fixed order: new bodies claim colliders, unresolved colliders find a place, changed
 * bodies are rebuilt, and a changed layer matrix has the pairs found again. A placed collider is
 * either Solid, one of the parts of its body's shape, or Standalone, with a Bullet object of its
 * own. Bullet holds raw pointers, so objects leave its world before their shapes or states change
 * or go.
 */
#include "engine/physics/internal/backend.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/internal/dispatcher.h"
#include "engine/physics/internal/poses.h"
#include "engine/physics/internal/shapes.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine::physics::detail {

namespace {

// Removes in constant time without keeping order: the last entry fills the gap and learns its new
// slot. Removing index 1 of 5 moves entry 4 to slot 1 and sets its index to 1. The stored index
// must match the slot, or the wrong entry goes.
template <class State> void SwapRemove(std::vector<State*>& list, std::size_t index) {
    list[index] = list.back();
    list[index]->index = index;
    list.pop_back();
}

} // namespace

Backend::Backend(World& world) : world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get());
    dynamics_->setGravity(btVector3(0, -9.81f, 0));
    // Bullet refreshes every bounding box each step by default, which also drags each static
    // collider back into the broadphase's moving set: only awake objects move, and whatever
    // moves a sleeping one wakes it or refreshes its box itself.
    dynamics_->setForceUpdateAllAabbs(false);
    dynamics_->getPairCache()->setOverlapFilterCallback(&filter_);
}

Backend::~Backend() {
    // Components normally leave before their world's systems go; cut any stragglers loose.
    while (!colliders_.empty()) RemoveCollider(*colliders_.back()->owner);
    while (!bodies_.empty()) RemoveBody(*bodies_.back()->owner);
    // The dynamics world holds plain pointers to the other four, so it has to go first; the
    // dispatcher likewise goes before the configuration it was built from.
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
    s.transform = &c.gameObject().transform();
    colliders_.push_back(&s);
    // No shape is read and nothing enters Bullet yet. The collider waits for Flush, by which time
    // its parents' bodies have had the chance to register.
    s.placement = Placement::Unresolved;
    unresolved_.push_back(&c);
}

void Backend::RemoveCollider(Collider& c) {
    ColliderState& s = ColliderStateOf(c);
    if (s.placement == Placement::Out) return;
    Unplace(c);
    SwapRemove(colliders_, s.index);
    // The contacts are looked up by serial, so this has to come before the serial is zeroed.
    contacts_.Forget(s.serial);
    s.serial = 0;
    s.placement = Placement::Out;
}

void Backend::AddBody(Rigidbody& rb) {
    BodyState& b = BodyStateOf(rb);
    if (b.registered) return;
    b.registered = true;
    b.index = bodies_.size();
    b.transform = &rb.gameObject().transform();
    bodies_.push_back(&b);
    // The body is queued twice for different reasons: in adopting_ to claim colliders that were
    // placed before it came, and as dirty so that it is rebuilt even if it claims none.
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
    // Followers own a Bullet object whose proxy points at this body, so that object is removed
    // here; solids have none of their own.
    for (Collider* c : b.followers) {
        ColliderState& s = ColliderStateOf(*c);
        RemoveStandaloneFromWorld(s);
        s.body = nullptr;
        s.placement = Placement::Unresolved;
        unresolved_.push_back(c);
    }
    b.solids.clear();
    b.followers.clear();
    // Bullet's body must not be left pointing into the compound that the next line frees, so it
    // gets the body's own empty shape first.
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
    // A collider still in the queue has no body recorded, so the whole queue is settled before
    // answering. This can place other colliders and rebuild bodies as a side effect.
    if (s.placement == Placement::Unresolved) Flush();
    return s.body ? s.body->owner : nullptr;
}

void Backend::MarkBodyDirty(BodyState& b) {
    // The flag alone does not prove the body is queued: RemoveBody takes it off the list without
    // clearing shapeDirty, and Flush empties the list before it rebuilds. Hence the search as
    // well.
    if (b.shapeDirty && std::find(dirtyBodies_.begin(), dirtyBodies_.end(), &b) != dirtyBodies_.end()) return;
    b.shapeDirty = true;
    dirtyBodies_.push_back(&b);
}

// ---- Placement ----

static BodyState* NearestBody(const Collider& c) {
    // The search starts at the collider's own object and passes over bodies that are not
    // registered, so a collider below a disabled body can belong to one further up.
    for (const Transform* t = &c.transform(); t; t = t->parent())
        if (auto* rb = t->gameObject().GetComponent<Rigidbody>(); rb && BodyStateOf(*rb).registered)
            return &BodyStateOf(*rb);
    return nullptr;
}

// The order of the steps matters. Adoption feeds the unresolved queue, and resolving marks bodies
// dirty, so rebuilding comes after both and a body that gained ten colliders is rebuilt once, not
// ten times.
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
                // A collider with another registered body closer to it stays with that one, and a
                // character never joins a body.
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
        for (ColliderState* s : colliders_)
            if (s->object && s->placement == Placement::Standalone) RefreshProxy(*s);
        for (BodyState* b : bodies_)
            if (b->inWorld) RefreshProxy(*b);
    }
}

// Takes a collider out of its place but does not queue it again: it ends as Unresolved with no
// body, and the caller must either push it to unresolved_ or, as RemoveCollider does, mark it Out.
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
    // The placement is still Unresolved here, so this only builds the shape; the choice between
    // Solid and Standalone below depends on the result.
    RefreshShape(c, c.transform().lossyScale());
    if (Access::IsCharacter(c)) {
        PlaceStandaloneObject(c, nullptr);
        return;
    }
    BodyState* b = NearestBody(c);
    if (b && s.desc.kind == ShapeKind::Mesh && !b->applied.isKinematic)
        Log::Warning("MeshCollider on " + c.gameObject().name() +
                     " only follows its dynamic body: set convex for it to shape the body");
    // Triggers, meshes and colliders without a shape fall through and follow the body instead, if
    // there is one. A shapeless one gets no Bullet object until RefreshShape finds it a shape.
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
    // A follower takes on its body's kind of motion, which also decides in AddStandaloneToWorld
    // whether its object is static or kinematic.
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
    // A collider without a body counts as static until it is marked as moved; from then on it is
    // added as a kinematic object.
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
        // With forced box updates off, Bullet refreshes the bounding boxes of active objects only,
        // so an object that may move must not fall asleep.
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
    // The count of still steps starts over, so stillness from before the refresh does not count
    // towards the body's next rest.
    b.stillSteps = 0;
    if (b.body->getActivationState() == ISLAND_SLEEPING)
        b.body->forceActivationState(b.applied.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
}

void Backend::RemoveStandaloneFromWorld(ColliderState& s) {
    if (!s.object) return;
    contacts_.Preserve(); // the object's pairs and their contacts go with it
    dynamics_->removeCollisionObject(s.object.get());
    s.object.reset();
    // settling_ holds plain pointers to states whose object is awake for a step; this one no
    // longer has an object to put to rest.
    std::erase(settling_, &s);
}

// Returns true if the shape was replaced. It can requeue the collider, so a caller may need a
// Flush before the new placement holds.
bool Backend::RefreshShape(Collider& c, Vector3 lossyScale) {
    ColliderState& s = ColliderStateOf(c);
    ShapeDesc desc = Access::Describe(c, lossyScale);
    // An unchanged description is enough only if its shape exists or none is wanted. After a
    // failed build the same description is tried again on the next call.
    if (desc == s.desc && (s.shape || desc.kind == ShapeKind::None)) return false;
    const bool kindChanged = desc.kind != s.desc.kind;
    // Bullet must let go of the old shape before it is freed.
    if (s.placement == Placement::Standalone) RemoveStandaloneFromWorld(s);
    if (s.placement == Placement::Solid) {
        RemoveBodyFromWorld(*s.body);
        MarkBodyDirty(*s.body);
    }
    s.shape = shapes_.Primitive(desc);
    // The mesh data goes only after the old shape has been let go, since a Bullet mesh shape reads
    // its triangles from data it does not own.
    s.meshArray.reset();
    if (!s.shape) {
        BuiltShape built = BuildShape(desc);
        s.shape = std::move(built.shape);
        s.meshArray = std::move(built.mesh);
    }
    s.desc = std::move(desc);
    if (s.placement == Placement::Standalone) {
        // The kind helps decide between Solid and Standalone, so a change of kind goes back
        // through Resolve: a follower that goes from no shape to a box can become part of its
        // body. A character is Standalone whatever its shape.
        if (kindChanged && !Access::IsCharacter(c)) {
            Unplace(c);
            unresolved_.push_back(&c);
        } else {
            AddStandaloneToWorld(s);
        }
    } else if (s.placement == Placement::Solid && (!s.shape || kindChanged)) {
        // A solid that keeps its kind and has a shape stays where it is, and the body marked dirty
        // above picks up the new shape when it is rebuilt.
        Unplace(c);
        unresolved_.push_back(&c);
    }
    return true;
}

} // namespace engine::physics::detail
