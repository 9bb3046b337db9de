#pragma once
// Behaviour lives in components on scene objects. The world calls the hooks below in
// this order: Awake (creation), OnEnable, Start (before the first frame), then FixedUpdate
// for each physics step with its contacts, Update and LateUpdate each frame; OnDisable,
// OnDestroy; OnApplicationPause and OnApplicationQuit. A component that does not
// override Update, FixedUpdate or LateUpdate leaves that pass after its first call.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/sequence/sequence.h"

namespace engine {

class GameObject;
class Transform;
class World;
namespace physics {
class Collider;
struct Collision;
} // namespace physics

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Timed sequences die with this component and stop when its object is deactivated.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(const SequenceHandle& handle);
    void StopAllSequences();

    // Delayed calls by name; they keep running while the object is inactive.
    void Invoke(std::string name, float delaySeconds, std::function<void()> fn);
    void InvokeRepeating(std::string name, float delaySeconds, float intervalSeconds,
                         std::function<void()> fn);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only tell the world that this component has no such hook.
    virtual void Update() { noUpdate_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnCollisionEnter(const physics::Collision&) {}
    virtual void OnCollisionStay(const physics::Collision&) {}
    virtual void OnCollisionExit(const physics::Collision&) {}
    virtual void OnTriggerEnter(physics::Collider&) {}
    virtual void OnTriggerStay(physics::Collider&) {}
    virtual void OnTriggerExit(physics::Collider&) {}

private:
    friend class GameObject;
    friend class World;
    friend class ContactDelivery;

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable is owed
    bool destroyed_ = false;
    bool pendingStart_ = false;
    bool noUpdate_ = false, noFixedUpdate_ = false, noLateUpdate_ = false;
    bool inUpdateLists_ = false;
};

// The contact hooks are delivered by the physics layer through this door only.
class ContactDelivery {
public:
    static void CollisionEnter(Component& c, const physics::Collision& x) { c.OnCollisionEnter(x); }
    static void CollisionStay(Component& c, const physics::Collision& x) { c.OnCollisionStay(x); }
    static void CollisionExit(Component& c, const physics::Collision& x) { c.OnCollisionExit(x); }
    static void TriggerEnter(Component& c, physics::Collider& x) { c.OnTriggerEnter(x); }
    static void TriggerStay(Component& c, physics::Collider& x) { c.OnTriggerStay(x); }
    static void TriggerExit(Component& c, physics::Collider& x) { c.OnTriggerExit(x); }
};

} // namespace engine
