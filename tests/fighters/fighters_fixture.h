#pragma once
// Small bodies for the fighter components' tests: kinematic bodies moved into trigger volumes,
// and a sound player that records what it was asked.
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/test_world.h"
#include "shell/sound_player.h"
#include "tests/shell/silent_sound_player.h"

namespace tenfold::fighters_test {

class HeardSounds final : public SilentSoundPlayer {
public:
    std::vector<std::string> played;
    void PlayOther(std::string_view name) override { played.emplace_back(name); }
};

struct Arena {
    engine::TestWorld world;
    engine::physics::PhysicsWorld& physics = world.System<engine::physics::PhysicsWorld>();

    // A kinematic capsule standing well away from the origin, to be moved in.
    engine::GameObject* Body(const std::string& name, int layer = 0) {
        engine::GameObject* go = world.CreateObject(name);
        go->SetLayer(layer);
        go->transform().SetPosition({20, 0, 0});
        auto* rb = go->AddComponent<engine::physics::Rigidbody>();
        rb->isKinematic = true;
        go->AddComponent<engine::physics::CapsuleCollider>()->radius = 0.3f;
        return go;
    }
    // A trigger box at the origin, static unless `kinematic`.
    engine::GameObject* Volume(const std::string& name, bool kinematic) {
        engine::GameObject* go = world.CreateObject(name);
        if (kinematic) go->AddComponent<engine::physics::Rigidbody>()->isKinematic = true;
        auto* box = go->AddComponent<engine::physics::BoxCollider>();
        box->isTrigger = true;
        return go;
    }
    void MoveIn(engine::GameObject* go) {
        go->transform().SetPosition({0, 0, 0});
        world.Step(0.05);
    }
};

} // namespace tenfold::fighters_test
