/*
 * Gives the physics tests a world of their own and short helpers to fill it. A test places
 * colliders, adds bodies or recorders to the same objects through the collider pointers, then runs
 * steps and reads back poses, velocities or logged callbacks. The recorder takes its step numbers
 * from the same physics world the test steps, so logged steps can be compared with the world's
 * step count.
 */
#pragma once
// Small scenes for the physics tests: a stepped world, shapes placed in one call, and a
// component that writes down every contact callback it gets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/test_world.h"

namespace physics_test {

using namespace engine;
using namespace engine::physics;

// Each callback as "Enter other", "Stay other", "TriggerExit other", with the step it came in.
class Recorder : public Component {
public:
    struct Event {
        std::string what;
        std::int64_t step;
    };
    std::vector<Event> events;
    std::vector<Collision> collisions; // copies; their contacts are only readable in the callback
    // Filled only when a collision has contacts, so an index here need not match the same index in
    // the collisions list.
    std::vector<ContactPoint> firstContacts;
    std::vector<Vector3> impulses;

    // The whole text must match, object name included: "Enter Floor" does not count an "Enter
    // Crate".
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& e : events) n += e.what == what;
        return n;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.what);
        return out;
    }

protected:
    void OnCollisionEnter(const Collision& c) override { Log("Enter", c); }
    void OnCollisionStay(const Collision& c) override { Log("Stay", c); }
    void OnCollisionExit(const Collision& c) override { Log("Exit", c); }
    void OnTriggerEnter(Collider& other) override { Log("TriggerEnter", other); }
    void OnTriggerStay(Collider& other) override { Log("TriggerStay", other); }
    void OnTriggerExit(Collider& other) override { Log("TriggerExit", other); }

private:
    std::int64_t Step() { return world().System<PhysicsWorld>().stepCount(); }
    void Log(const char* what, const Collision& c) {
        events.push_back({std::string(what) + " " + c.gameObject->name(), Step()});
        collisions.push_back(c);
        if (c.contactCount() > 0) firstContacts.push_back(c.GetContact(0));
        impulses.push_back(c.impulse());
    }
    // Trigger callbacks carry no collision, so they add an event and leave the other three lists
    // alone.
    void Log(const char* what, Collider& other) {
        events.push_back({std::string(what) + " " + other.gameObject().name(), Step()});
    }
};

struct PhysicsTest : ::testing::Test {
    TestWorld world;
    // Declared after the world because members are initialised in order and this reference is
    // taken from it.
    PhysicsWorld& physics = world.System<PhysicsWorld>();

    // The position is set once the parent is in place and is meant in world space, also for a
    // child.
    GameObject* Object(const std::string& name, Vector3 position, GameObject* parent = nullptr) {
        GameObject* go = world.CreateObject(name, parent);
        go->transform().SetPosition(position);
        return go;
    }
    BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, GameObject* parent = nullptr) {
        auto* box = Object(name, position, parent)->AddComponent<BoxCollider>();
        // The size is written after the component exists, so the helper counts on late field
        // changes reaching the shape.
        box->size = size;
        return box;
    }
    SphereCollider* Sphere(const std::string& name, Vector3 position, float radius) {
        auto* sphere = Object(name, position)->AddComponent<SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    // The floor's top face lies at y = 0.
    BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
    Rigidbody* Body(Collider* c) { return c->gameObject().AddComponent<Rigidbody>(); }
    Recorder* Record(Collider* c) { return c->gameObject().AddComponent<Recorder>(); }
    // Runs whole physics steps: 0.02 s each.
    void Steps(int n) { world.Step(0.02 * n); }
};

} // namespace physics_test
