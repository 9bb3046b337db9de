/*
 * Asks the physics world for rays, lines and overlaps in small scenes and compares the names,
 * distances and normals that come back. Most scenes line their colliders up along z, so the
 * expected distance is the centre minus the radius or half size. Many tests ask right after
 * building the scene, without a step, since new colliders must be found at once. Later moves of a
 * transform are a different matter: they show up only after a step or an explicit sync.
 */
#include "tests/engine/physics/physics_fixture.h"

namespace physics_test {
namespace {

using QueriesTest = PhysicsTest;

// Sorted so that a test does not depend on the order of the results. Duplicates stay in, so a
// collider reported twice fails the comparison.
std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
    std::vector<std::string> out;
    for (auto* c : colliders) out.push_back(c->gameObject().name());
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(QueriesTest, ARayFromInsideAColliderSkipsItAndHitsTheNext) {
    // Inner spans z = -1 to 1 and holds the ray's origin. Next has its near side at 5 - 1 = 4,
    // which is the distance expected.
    Box("Inner", {0, 0, 0}, {2, 2, 2});
    Sphere("Next", {0, 0, 5}, 1);
    Box("Far", {0, 0, 10}, {1, 1, 1});

    auto hit = physics.Raycast({0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), "Next");
    EXPECT_NEAR(hit->distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit->transform, &hit->collider->transform());

    // Just inside a face is still inside, whichever way the ray goes.
    EXPECT_EQ(physics.Raycast({0, 0, 0.9995f}, {0, 0, 1})->collider->gameObject().name(), "Next");
    EXPECT_EQ(physics.Raycast({0, 0, -0.9995f}, {0, 0, 1})->collider->gameObject().name(), "Next");
    // 4.5 lies inside Next, which spans 4 to 6, so the ray going back skips it and hits Inner's
    // face at z = 1.
    EXPECT_EQ(physics.Raycast({0, 0, 4.5f}, {0, 0, -1})->collider->gameObject().name(), "Inner");

    // The collider around the origin is left out of the full list too, and the hits come nearest
    // first.
    auto all = physics.RaycastAll({0, 0, 0}, {0, 0, 1});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->gameObject().name(), "Next");
    EXPECT_EQ(all[1].collider->gameObject().name(), "Far");

    // From outside, the first box is hit on its face; a line too short reaches nothing.
    auto outside = physics.Raycast({0, 0, -3}, {0, 0, 1});
    ASSERT_TRUE(outside);
    EXPECT_EQ(outside->collider->gameObject().name(), "Inner");
    EXPECT_NEAR(outside->distance, 2.0f, 1e-3f);
    // Inner's face is at z = -1, so a line ending at -2.5 stops 1.5 short of it, while one ending
    // at -0.5 crosses it.
    EXPECT_FALSE(physics.Linecast({0, 0, -3}, {0, 0, -2.5f}));
    EXPECT_TRUE(physics.Linecast({0, 0, -3}, {0, 0, -0.5f}));
}

TEST_F(QueriesTest, AProbeStartingOnTheGroundsSurfaceStillFindsTheGround) {
    Floor()->gameObject().SetLayer(world.layers.Define("Ground"));
    const std::uint32_t ground = world.layers.GetMask({"Ground"});
    // The three rays are 0.1 long and the ground is at y = 0: starting on it counts as a hit, 0.05
    // above is in reach, 0.2 above is not.
    EXPECT_TRUE(physics.Raycast({0, 0, 0}, Vector3::Down(), 0.1f, ground));
    EXPECT_TRUE(physics.Raycast({0, 0.05f, 0}, Vector3::Down(), 0.1f, ground));
    EXPECT_FALSE(physics.Raycast({0, 0.2f, 0}, Vector3::Down(), 0.1f, ground));
}

// Each simple shape, turned and scaled, hit from outside, from its surface and grazed.
TEST_F(QueriesTest, RaysFindTheExactSurfaceOfEachSimpleShape) {
    struct Case {
        const char* what;
        Vector3 origin, direction;
        float distance; // negative: no hit
        Vector3 normal;
    } cases[] = {
        {"box face", {0, 0, -5}, {0, 0, 1}, 4.0f, {0, 0, -1}},
        {"box from its surface, inward", {0, 1, 0}, {0, -1, 0}, 0.0f, {0, 1, 0}},
        {"box from its surface, outward", {0, 1, 0}, {0, 1, 0}, -1, {}},
        {"box passed by", {0, 1.01f, -5}, {0, 0, 1}, -1, {}},
        {"box turned 45 degrees about y",
         {10.3f, 0, -5},
         {0, 0, 1},
         5.3f - std::sqrt(2.0f),
         {0.7071f, 0, -0.7071f}},
        {"sphere", {0, 0, 15}, {0, 0, -1}, 3.0f, {0, 0, 1}},
        {"sphere off its centre", {-5, 0, 11.2f}, {1, 0, 0}, 3.4f, {-0.8f, 0, 0.6f}},
        {"capsule side", {-5, 0, 30}, {1, 0, 0}, 4.5f, {-1, 0, 0}},
        {"capsule top cap", {0, 5, 30}, {0, -1, 0}, 3.5f, {0, 1, 0}},
        {"capsule lying along x, end cap", {-5, 0, 40}, {1, 0, 0}, 3.5f, {-1, 0, 0}},
        {"capsule lying along x, side", {0.5f, 5, 40}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {"capsule beside its cap", {-5, 1.55f, 30}, {1, 0, 0}, -1, {}},
    };
    Box("Cube", {0, 0, 0}, {2, 2, 2});
    // The turned box shows an edge at z = -1.414 for x = 10. The ray passes at x = 10.3, where the
    // slanted face has receded by 0.3, so from z = -5 it travels 5 - 1.414 + 0.3, about 3.886.
    Box("Turned", {10, 0, 0}, {2, 2, 2})->transform().SetEulerAngles({0, 45, 0});
    SphereCollider* ball = Sphere("Ball", {0, 0, 10}, 1);
    // The off-centre ray passes 1.2 from the middle and meets the surface at x = -1.6, since 1.6²
    // + 1.2² = 2². From x = -5 that is 3.4, and the normal is (-1.6, 0, 1.2) / 2.
    ball->transform().SetLocalScale({2, 2, 2}); // radius 2
    auto* upright = Object("Upright", {0, 0, 30})->AddComponent<CapsuleCollider>();
    upright->radius = 0.5f;
    // The height includes both caps, so the top is at y = 1.5: a ray down from 5 travels 3.5, and
    // one passing at 1.55 misses.
    upright->height = 3;
    auto* lying = Object("Lying", {0, 0, 40})->AddComponent<CapsuleCollider>();
    lying->radius = 0.5f;
    lying->height = 3;
    lying->direction = CapsuleCollider::X;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = physics.Raycast(c.origin, c.direction, 10);
        if (c.distance < 0) {
            // The message is built only when the check fails, which means there is a hit to read
            // the name from.
            EXPECT_FALSE(hit) << hit->collider->gameObject().name();
            continue;
        }
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        EXPECT_NEAR(Vector3::Distance(hit->normal, c.normal), 0.0f, 1e-3f);
    }
}

TEST_F(QueriesTest, LayerMasksFilterEveryQuery) {
    const int enemy = world.layers.Define("Enemy");
    Sphere("Bot", {0, 0, 5}, 1)->gameObject().SetLayer(enemy);
    Sphere("Rock", {0, 0, 10}, 1);
    const std::uint32_t enemies = world.layers.GetMask({"Enemy"});
    // Covers every layer but Enemy, the default one of Rock included.
    const std::uint32_t others = ~enemies;

    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, enemies)->collider->gameObject().name(), "Bot");
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, others)->collider->gameObject().name(), "Rock");
    EXPECT_FALSE(physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, 0));
    // The sphere spans z = 4.5 to 10.5, enough to touch both Bot (4 to 6) and Rock (9 to 11), so
    // only the mask decides which is returned.
    EXPECT_EQ(NamesOf(physics.OverlapSphere({0, 0, 7.5f}, 3, enemies)), std::vector<std::string>{"Bot"});
    EXPECT_EQ(NamesOf(physics.OverlapSphere({0, 0, 7.5f}, 3)), (std::vector<std::string>{"Bot", "Rock"}));
    // The box is given by half extents: 3 along z reaches as far as the sphere above.
    EXPECT_EQ(NamesOf(physics.OverlapBox({0, 0, 7.5f}, {1, 1, 3}, Quaternion::Identity(), others)),
              std::vector<std::string>{"Rock"});
    // The "Ignore Raycast" layer is left out of a ray's default mask only.
    Sphere("Hidden", {0, 0, 2}, 0.5f)->gameObject().SetLayer(2);
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1})->collider->gameObject().name(), "Bot");
    EXPECT_EQ(NamesOf(physics.OverlapSphere({0, 0, 2}, 0.1f)), std::vector<std::string>{"Hidden"});
}

TEST_F(QueriesTest, TriggersAreHitUnlessAQueryOrTheWorldSaysOtherwise) {
    Box("Zone", {0, 0, 3}, {2, 2, 2})->isTrigger = true;
    Box("Wall", {0, 0, 8}, {2, 2, 2});
    // Reads the hit without checking it, so each call needs something to hit. Wall stands behind
    // Zone for the queries that pass over triggers.
    auto first = [&](QueryTriggerInteraction t) {
        return physics.Raycast({0, 0, 0}, {0, 0, 1}, 100, ALL_LAYERS, t)->collider->gameObject().name();
    };
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "Zone");
    EXPECT_EQ(first(QueryTriggerInteraction::Ignore), "Wall");
    // The world's switch decides only for queries that leave the choice to it. One that asks for
    // Collide still finds Zone.
    physics.queriesHitTriggers = false;
    EXPECT_EQ(first(QueryTriggerInteraction::UseGlobal), "Wall");
    EXPECT_EQ(first(QueryTriggerInteraction::Collide), "Zone");
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 3}, 0.5f).empty());
    EXPECT_EQ(physics.OverlapSphere({0, 0, 3}, 0.5f, ALL_LAYERS, QueryTriggerInteraction::Collide).size(),
              1u);
}

TEST_F(QueriesTest, OverlapsFindWhatTouchesTheVolumeOnceEach) {
    GameObject* cart = Object("Cart", {0, 0, 0});
    cart->AddComponent<Rigidbody>()->useGravity = false;
    // Both boxes belong to the cart's one body, yet overlaps must report each collider by itself.
    Box("Front", {0, 0, 1}, {1, 1, 1}, cart);
    Box("Back", {0, 0, -1}, {1, 1, 1}, cart);
    Sphere("Ball", {3, 0, 0}, 0.5f);
    Sphere("Inside", {0, 0, 1}, 0.1f);

    EXPECT_EQ(NamesOf(physics.OverlapSphere({0, 0, 0}, 0.6f)), (std::vector<std::string>{"Back", "Front"}));
    // This sphere spans z = 0.8 to 1.2, wholly within Front, so being inside a collider counts as
    // an overlap even where no surfaces cross.
    EXPECT_EQ(NamesOf(physics.OverlapSphere({0, 0, 1}, 0.2f)), (std::vector<std::string>{"Front", "Inside"}));
    // Ball's near side is at x = 2.5, which is 0.3 from the centre of the query: a radius of 0.25
    // falls short and 0.35 reaches it.
    EXPECT_EQ(NamesOf(physics.OverlapSphere({2.2f, 0, 0}, 0.25f)), std::vector<std::string>{});
    EXPECT_EQ(NamesOf(physics.OverlapSphere({2.2f, 0, 0}, 0.35f)), std::vector<std::string>{"Ball"});
    // A long thin box along x, turned a quarter round y, reaches along z instead.
    EXPECT_EQ(NamesOf(physics.OverlapBox({3, 0, 0}, {0.1f, 0.1f, 2}, Quaternion::Identity())),
              std::vector<std::string>{"Ball"});
    EXPECT_EQ(NamesOf(physics.OverlapBox({0, 2, 0}, {0.1f, 3, 0.1f}, Quaternion::Euler(90, 0, 0))),
              std::vector<std::string>{});
    // After the turn the box runs from x = -3 to 3. It reaches Ball at 2.5 and passes between
    // Front and Back, which begin at z = 0.5 and -0.5.
    EXPECT_EQ(NamesOf(physics.OverlapBox({0, 0, 0}, {0.1f, 0.1f, 3}, Quaternion::Euler(0, 90, 0))),
              (std::vector<std::string>{"Ball"}));
}

TEST_F(QueriesTest, DisabledAndDestroyedCollidersAreNeverFound) {
    SphereCollider* a = Sphere("A", {0, 0, 3}, 1);
    SphereCollider* b = Sphere("B", {0, 0, 6}, 1);
    a->SetEnabled(false);
    // A stands in front of B, so hitting B shows that A was passed over.
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1})->collider, b);
    a->SetEnabled(true);
    world.Destroy(&a->gameObject());
    world.Frame();
    EXPECT_EQ(physics.Raycast({0, 0, 0}, {0, 0, 1})->collider, b);
    // The sphere ends at z = 4.5 and B begins at 5, so a result here could only be the destroyed
    // A.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 3}, 1.5f).size(), 0u);
}

TEST_F(QueriesTest, QueriesSeeMovesAfterTheNextStepOrASync) {
    SphereCollider* target = Sphere("Target", {0, 0, 5}, 1);
    target->radius = 2; // fields set right after creation count
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 3.0f, 1e-3f);

    target->transform().SetPosition({0, 0, 10});
    // The move has not been synced, so the ray still meets the old place: 5 - 2 = 3. After the
    // sync it is 10 - 2 = 8.
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 3.0f, 1e-3f);
    physics.SyncTransforms();
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 8.0f, 1e-3f);
    target->transform().SetPosition({0, 0, 20});
    Steps(1);
    EXPECT_NEAR(physics.Raycast({0, 0, 0}, {0, 0, 1})->distance, 18.0f, 1e-3f);
}

TEST_F(QueriesTest, TheObjectsScaleSizesItsShapes) {
    struct Case {
        const char* name;
        Vector3 scale;
        float distance; // from x = -10 to the shape at the origin
    } cases[] = {
        {"box", {3, 1, 1}, 8.5f},      // a unit box three wide
        {"sphere", {1, 4, 1}, 8.0f},   // a sphere grows by its largest axis: radius 2
        {"capsule", {2, 1, 1}, 9.0f},  // a y capsule's radius follows x and z
        {"flipped", {-3, 1, 1}, 8.5f}, // mirrored, not inside out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world because all the shapes sit at the origin.
        TestWorld w;
        GameObject* go = w.CreateObject(c.name);
        go->transform().SetLocalScale(c.scale);
        if (std::string(c.name) == "sphere")
            go->AddComponent<SphereCollider>();
        else if (std::string(c.name) == "capsule")
            go->AddComponent<CapsuleCollider>();
        else
            go->AddComponent<BoxCollider>();
        auto hit = w.System<PhysicsWorld>().Raycast({-10, 0, 0}, Vector3::Right());
        ASSERT_TRUE(hit);
        // The unscaled shapes are half a unit from centre to side: the box reaches 0.5 * 3 = 1.5
        // and is hit at 8.5, the capsule 0.5 * 2 = 1 and is hit at 9.
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
}

TEST_F(QueriesTest, AMeshColliderIsHitFromBothSidesAndABadMeshIsRefused) {
    auto* mesh = Object("Ramp", {0, 0, 0})->AddComponent<MeshCollider>();
    // Two triangles make a flat square at y = 0, wound so that their normals point up. Both rays
    // below cross it on the diagonal the triangles share, so a hit on a common edge is covered as
    // well.
    mesh->SetMesh({{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}, {0, 2, 1, 0, 3, 2});
    EXPECT_EQ(mesh->triangleCount(), 2);
    EXPECT_NEAR(physics.Raycast({0, 5, 0}, Vector3::Down())->distance, 5.0f, 1e-3f);
    EXPECT_NEAR(physics.Raycast({0.5f, -2, 0.5f}, Vector3::Up())->distance, 2.0f, 1e-3f);
    EXPECT_EQ(physics.Raycast({0, 5, 0}, Vector3::Down())->normal, Vector3::Up());

    // Three indices but two vertices: the mesh is refused whole, and the square set before it is
    // gone too.
    mesh->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(Log::RecentContains("MeshCollider on Ramp: index 2 is outside the 2 vertices"));
    EXPECT_EQ(mesh->triangleCount(), 0);
    physics.SyncTransforms();
    EXPECT_FALSE(physics.Raycast({0, 5, 0}, Vector3::Down()));
}

TEST_F(QueriesTest, MisusedQueriesWarnAndFindNothing) {
    Sphere("Ball", {0, 0, 0}, 1);
    // Ball lies in the path of these rays, so finding nothing is due to the bad argument and not
    // to an empty scene.
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, Vector3::Zero()));
    EXPECT_TRUE(Log::RecentContains("Raycast: the direction is zero"));
    EXPECT_TRUE(physics.OverlapSphere({0, 0, 0}, -1).empty());
    EXPECT_TRUE(Log::RecentContains("OverlapSphere: the radius must not be negative"));
    EXPECT_FALSE(physics.Raycast({0, 0, -5}, {0, 0, 1}, -1));
    physics.IgnoreLayerCollision(40, 0);
    EXPECT_TRUE(Log::RecentContains("IgnoreLayerCollision: layer 40 is outside 0..31"));
}

} // namespace
} // namespace physics_test
