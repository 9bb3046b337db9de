#pragma once
// A small world for the throw and the holes, without the match: a floor, hole volumes and
// marbles placed by hand, and a record of the marbles' notifications.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/test_world.h"
#include "framework/observer.h"
#include "minigames/marbles/black_hole.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_hole.h"
#include "minigames/marbles/marble_names.h"

namespace tenfold::marbles_test {

using engine::Vector3;

// What the marbles and holes posted: "MarbleStop", "MarbleInHole", "MarbleOutHole".
class Notes final : public engine::Component {
public:
    std::vector<std::string> seen;
    engine::Weak<Marble> watched; // its speed is taken when a stop is posted
    float stopSpeed = -1;
    int Count(const std::string& what) const {
        int n = 0;
        for (auto& s : seen) n += s == what;
        return n;
    }

protected:
    void Awake() override {
        Observer::Instance().AddObserver(ObserverKey::MarbleStop, this, &Notes::Stop);
        Observer::Instance().AddObserver(ObserverKey::MarbleInHole, this, &Notes::In);
        Observer::Instance().AddObserver(ObserverKey::MarbleOutHole, this, &Notes::Out);
    }
    void OnDestroy() override {
        Observer::Instance().RemoveObserver(ObserverKey::MarbleStop, this, &Notes::Stop);
        Observer::Instance().RemoveObserver(ObserverKey::MarbleInHole, this, &Notes::In);
        Observer::Instance().RemoveObserver(ObserverKey::MarbleOutHole, this, &Notes::Out);
    }

private:
    void Stop(const std::any&) {
        seen.push_back("MarbleStop");
        if (Marble* m = watched.Get()) stopSpeed = m->Body()->velocity().Magnitude();
    }
    void In(const std::any&) { seen.push_back("MarbleInHole"); }
    void Out(const std::any&) { seen.push_back("MarbleOutHole"); }
};

struct MarbleTable {
    engine::TestWorld world;
    engine::physics::PhysicsWorld& physics = world.System<engine::physics::PhysicsWorld>();
    Notes* notes = nullptr;

    MarbleTable() {
        world.layers.Define(marbles::LAYER_CHARACTER);
        world.layers.Define(marbles::LAYER_GROUND);
        notes = world.CreateObject("Notes")->AddComponent<Notes>();
    }

    // A floor whose top lies at y = 0.
    void Floor() {
        engine::GameObject* floor = world.CreateObject("Floor");
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->SetLayer(world.layers.NameToLayer(marbles::LAYER_GROUND));
        floor->AddComponent<engine::physics::BoxCollider>()->size = {40, 1, 40};
    }
    // A hole volume on the floor, 0.8 m square and 0.3 m high.
    MarbleHole* Hole(Vector3 at) {
        engine::GameObject* go = world.CreateObject("Hole");
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::physics::BoxCollider>();
        box->isTrigger = true;
        box->size = {0.8f, 0.3f, 0.8f};
        box->center = {0, 0.15f, 0};
        return go->AddComponent<MarbleHole>();
    }
    BlackHole* Pull(Vector3 at, float radius) {
        engine::GameObject* go = world.CreateObject("BlackHole");
        go->transform().SetPosition(at);
        auto* sphere = go->AddComponent<engine::physics::SphereCollider>();
        sphere->isTrigger = true;
        sphere->radius = radius;
        return go->AddComponent<BlackHole>();
    }
    // A marble of radius 0.12 and mass 1, lying free (not kinematic) unless `inHand`.
    Marble* MakeMarble(Vector3 at, bool inHand = false) {
        engine::GameObject* go = world.CreateObject("Marble");
        go->SetLayer(world.layers.NameToLayer(marbles::LAYER_CHARACTER));
        go->transform().SetPosition(at);
        go->AddComponent<engine::physics::SphereCollider>()->radius = 0.12f;
        auto* body = go->AddComponent<engine::physics::Rigidbody>();
        body->isKinematic = inHand;
        body->useGravity = !inHand;
        body->sleepThreshold = 0;
        return go->AddComponent<Marble>();
    }
    void Steps(int n) { world.Step(0.02 * n); }
    std::int64_t step() const { return physics.stepCount(); }
    bool StepUntil(const std::function<bool()>& done, double limit) { return world.StepUntil(done, limit); }
};

} // namespace tenfold::marbles_test
