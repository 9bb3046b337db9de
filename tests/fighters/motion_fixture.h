/*
 * Builds a floor, a navigation mesh and complete fighters, so that tests can step real movement
 * without a level. The Yard constructor prepares the ground first; Player and Bot then assemble a
 * body, add the fighter component and let Dress connect its feet and fist. Both do this within a
 * world batch, so the references are set before EndBatch. Test fixtures can derive from Yard and
 * create fighters in member initialisers, because the base is constructed first.
 */
#pragma once
// A flat walkable yard on the layer "Ground" with a navigation mesh, and player and bot
// fighters with the bomb tag row (or another) standing on it, for the motion tests.
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/navigation_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/test_world.h"
#include "fighters/bot_fighter.h"
#include "fighters/player_fighter.h"

namespace tenfold::fighters_test {

// Looks up the motion row from the stage alone, so AddComponent needs only a stage to create a
// player.
class TestPlayer final : public PlayerFighter {
public:
    explicit TestPlayer(Stages stage = Stages::bomb) : PlayerFighter(PlayerMotionRow(stage)) {}
};

class TestBot final : public BotFighter {
public:
    explicit TestBot(Stages stage = Stages::bomb) : BotFighter(BotMotionRow(stage)) {}
};

struct Yard {
    engine::TestWorld world;
    int ground = world.layers.Define("Ground");

    explicit Yard(float halfSize = 20) {
        engine::GameObject* floor = world.CreateObject("Floor");
        floor->SetLayer(ground);
        // The box is 1 thick and centred at -0.5, so its top lies at y = 0, level with the
        // walkable surface.
        floor->transform().SetPosition({0, -0.5f, 0});
        floor->AddComponent<engine::physics::BoxCollider>()->size = {halfSize * 2, 1, halfSize * 2};
        engine::GameObject* walkable = world.CreateObject("Walkable");
        walkable->AddComponent<engine::nav::NavMeshSurface>()->size = {halfSize * 2, 0, halfSize * 2};
        // Has to follow the creation of the surface, which describes the area to build.
        world.System<engine::nav::NavigationSystem>().Build();
    }

    // The body every fighter has: the mover, the feet and an unarmed punch box in front.
    engine::GameObject* Body(const std::string& name, engine::Vector3 at) {
        engine::GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(at);
        auto* mover = go->AddComponent<engine::physics::CharacterController>();
        // With height 1.8 and centre 0.9 the capsule reaches from the object's origin to 1.8, so
        // the position is that of the feet.
        mover->center = {0, 0.9f, 0};
        mover->radius = 0.4f;
        mover->height = 1.8f;
        // Sits 0.05 below the feet, which puts it inside the floor when the fighter stands. Dress
        // finds it by this name.
        world.CreateObject("groundCheck", go)->transform().SetLocalPosition({0, -0.05f, 0});
        engine::GameObject* fist = world.CreateObject("PunchHitBox", go);
        // The box centre lies 0.6 ahead, beyond the body's radius of 0.4.
        fist->transform().SetLocalPosition({0, 1, 0.6f});
        fist->AddComponent<engine::physics::BoxCollider>()->isTrigger = true;
        fist->AddComponent<PunchHitBox>();
        return go;
    }

    // Expects an object made by Body: without a groundCheck child, the result of Find could not be
    // dereferenced here.
    template <class F> F* Dress(engine::GameObject* go, F* fighter) {
        fighter->groundCheck = &go->transform().Find("groundCheck")->gameObject();
        fighter->punchHitBox = go->GetComponentInChildren<PunchHitBox>(true);
        return fighter;
    }

    TestPlayer* Player(engine::Vector3 at = {0, 0.1f, 0}, Stages stage = Stages::bomb) {
        world.BeginBatch();
        engine::GameObject* go = Body("Player", at);
        TestPlayer* p = Dress(go, go->AddComponent<TestPlayer>(stage));
        world.EndBatch();
        return p;
    }

    TestBot* Bot(engine::Vector3 at = {0, 0.1f, 0}, Stages stage = Stages::bomb) {
        world.BeginBatch();
        engine::GameObject* go = Body("Bot", at);
        // The agent is added before the bot component, with the same radius and height as the
        // mover.
        auto* agent = go->AddComponent<engine::nav::NavMeshAgent>();
        agent->speed = 3;
        agent->radius = 0.4f;
        agent->height = 1.8f;
        TestBot* b = Dress(go, go->AddComponent<TestBot>(stage));
        world.EndBatch();
        return b;
    }

    // A punch counts as armed while the collider of its box is enabled.
    bool PunchArmed(PlayerFighter& f) {
        return f.punchHitBox->GetComponent<engine::physics::BoxCollider>()->enabled();
    }
};

} // namespace tenfold::fighters_test
