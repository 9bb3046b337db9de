/*
 * Checks the jointed body that replaces a runner's figure when it is knocked down. BodyWorld
 * builds a figure of primitives among objects that count their touches, and the tests then call
 * ReplaceFigure directly or FallInPlace through the runner. The first test steps physics and
 * follows the parts from creation to sleep, while the second covers repeat calls and the layer
 * rules. The body has to look like the figure and fall believably without the rest of the game
 * noticing it.
 */
#include "shell/falling_body.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/test_world.h"
#include "engine/visual/material.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold {
namespace {

using engine::Vector3;
using engine::physics::Rigidbody;

// Counts whatever meets it: it stands for the game's actors, volumes and floors.
class Toucher final : public engine::Component {
public:
    int touches = 0;

protected:
    void OnCollisionEnter(const engine::physics::Collision&) override { ++touches; }
    void OnTriggerEnter(engine::physics::Collider&) override { ++touches; }
};

// Members are built in declaration order, so world must stay above physics, which is a reference
// obtained from it. The raw pointers belong to objects of the world and last as long as it does.
struct BodyWorld {
    engine::TestWorld world;
    engine::physics::PhysicsWorld& physics = world.System<engine::physics::PhysicsWorld>();
    engine::GameObject* runner = nullptr;
    engine::GameObject* figure = nullptr;
    std::shared_ptr<engine::visual::Material> shirt = std::make_shared<engine::visual::Material>("Shirt");
    std::vector<Toucher*> game;

    // A runner's figure facing +z on the game's floor, inside a volume, an actor beside it.
    BodyWorld() {
        auto skin = std::make_shared<engine::visual::Material>("Skin");
        runner = world.CreateObject("Runner");
        runner->transform().SetPosition({0, 0, 5});
        figure = world.CreateObject("Model", runner);
        engine::visual::PlacePrimitive(figure, "Head", engine::visual::PrimitiveType::Sphere,
                                       {{0, 1.62f, 0}, Vector3::One() * 0.5f}, skin);
        engine::visual::PlacePrimitive(figure, "Body", engine::visual::PrimitiveType::Capsule,
                                       {{0, 0.98f, 0}, {0.62f, 0.45f, 0.5f}}, shirt);
        engine::visual::PlacePrimitive(figure, "Leg", engine::visual::PrimitiveType::Capsule,
                                       {{0.15f, 0.4f, 0}, {0.2f, 0.22f, 0.2f}}, skin);
        // The knock throws the body towards lower z from z 5, straight at these: the actor spans z
        // 4.0 to 4.6 and the volume 2.2 to 3.8. A body that could touch the game would therefore
        // raise their counts. The floor's top is at -0.6 + 0.5 = -0.1.
        game.push_back(Thing("Floor", {0, -0.6f, 0}, {40, 1, 40}, false, false));
        game.push_back(Thing("Volume", {0, 1, 3}, {1.5f, 2, 1.6f}, true, false));
        game.push_back(Thing("Actor", {0.5f, 0.9f, 4.3f}, {0.6f, 1.8f, 0.6f}, false, true));
    }
    Toucher* Thing(const char* name, Vector3 at, Vector3 size, bool trigger, bool moves) {
        engine::GameObject* go = world.CreateObject(name);
        go->transform().SetPosition(at);
        auto* box = go->AddComponent<engine::physics::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        // Kinematic, so the actor neither falls nor gets pushed out of the body's path.
        if (moves) go->AddComponent<Rigidbody>()->isKinematic = true;
        return go->AddComponent<Toucher>();
    }
};

float Between(const Rigidbody& a, const Rigidbody& b) {
    return (a.transform().position() - b.transform().position()).Magnitude();
}

TEST(FallingBody, TakesTheFiguresPlaceAsJointedPartsOnBulletAndFallsTheWayItIsKnocked) {
    BodyWorld w;
    // The velocity points along -z while the figure faces +z, so this is a knock from the front.
    FallingBody* body = ReplaceFigure(*w.figure, w.runner->transform(), {0, 0, -2.2f});
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(w.figure->activeSelf());
    // The order of parts matters to the checks below: index 0 is the torso and index 1 the head.
    ASSERT_EQ(body->parts.size(), 4u); // torso, head, two legs: the figure has no arms
    Rigidbody* torso = body->parts[0].Get();
    for (auto& weak : body->parts) {
        Rigidbody* part = weak.Get();
        ASSERT_NE(part, nullptr);
        EXPECT_FALSE(part->isKinematic);
        EXPECT_EQ(part->gameObject().layer(), FALLING_BODY_LAYER);
        // The torso is the root that the other parts are jointed to, so it has no joint check of
        // its own.
        if (part == torso) continue;
        auto* joint = part->GetComponent<engine::physics::Joint>();
        ASSERT_NE(joint, nullptr);
        EXPECT_TRUE(joint->isLinked());
        EXPECT_EQ(joint->connectedBody(), torso);
    }
    // It wears the figure's shirt.
    auto* look = torso->gameObject().GetComponentInChildren<engine::visual::Renderer>();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->sharedMaterial(), w.shirt);

    // Distances to the torso are taken before the first step, so that later drift is measured
    // against the pose the figure stood in. Entry 0 is the torso against itself, which is why the
    // loop below starts at 1.
    std::vector<float> reach;
    for (auto& weak : body->parts) reach.push_back(Between(*weak.Get(), *torso));
    float worst = 0;
    // 150 steps of 0.02 s make 3 seconds of falling. The worst stretch is kept over the whole
    // fall, because a joint could give way for a moment and recover by the end.
    for (int step = 0; step < 150; ++step) {
        w.world.Step(0.02);
        for (std::size_t i = 1; i < body->parts.size(); ++i)
            worst = std::max(worst, std::abs(Between(*body->parts[i].Get(), *torso) - reach[i]));
    }
    EXPECT_LT(worst, 0.1f); // the joints held every part to the torso all the way down
    const Vector3 lies = torso->transform().position();
    EXPECT_LT(lies.y, 0.45f);                                          // down, on its back
    EXPECT_GT(lies.y, 0.1f);                                           // on its own floor, not through it
    EXPECT_LT(lies.z, 5.0f - 0.4f);                                    // backwards, away from where it faced
    EXPECT_LT(body->parts[1].Get()->transform().position().z, lies.z); // head first

    // Nothing of the game met it, and a probe of the game sees the ground through it.
    for (Toucher* t : w.game) EXPECT_EQ(t->touches, 0) << t->gameObject().name();
    // The ray starts 3 above the torso and points straight down, so the body lies between it and
    // the floor. With the default layers the body must be passed over and the floor returned.
    auto hit = w.physics.Raycast(lies + Vector3{0, 3, 0}, Vector3::Down(), 10.0f,
                                 engine::physics::DEFAULT_RAYCAST_LAYERS,
                                 engine::physics::QueryTriggerInteraction::Ignore);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "Floor");
    EXPECT_NE(hit->collider->gameObject().layer(), FALLING_BODY_LAYER);

    w.world.Step(6.0);
    EXPECT_TRUE(torso->IsSleeping()); // at rest it costs nothing
}

TEST(FallingBody, AFigureFallsOnceAndTheSceneCountsItsBodies) {
    BodyWorld w;
    EXPECT_EQ(FallingBody::CountIn(w.world), 0);
    // Zero velocity is a valid knock: the figure is still replaced. The refused second call must
    // add nothing, so the count stays at 1.
    ASSERT_NE(FallInPlace(*w.runner, Vector3::Zero()), nullptr);
    EXPECT_EQ(FallInPlace(*w.runner, Vector3::Zero()), nullptr); // its figure is hidden already
    EXPECT_EQ(FallingBody::CountIn(w.world), 1);
    // All 32 layers are tried. The body's layer ignores each one except itself, so a new game
    // layer that collides with it would fail here and print its number.
    for (int layer = 0; layer < 32; ++layer)
        EXPECT_EQ(w.physics.GetIgnoreLayerCollision(FALLING_BODY_LAYER, layer), layer != FALLING_BODY_LAYER)
            << layer;
}

} // namespace
} // namespace tenfold
