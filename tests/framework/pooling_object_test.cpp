/*
 * Checks a pool that keeps returned components in a static map of lists. Asking for a type opens
 * its list, returning a component switches it off and stores it there, and asking again hands it
 * out switched on. The map outlives each test's world, so the fixture empties it before and after.
 */
#include "framework/pooling_object.h"

#include <gtest/gtest.h>

#include "engine/scene/test_world.h"

using namespace tenfold;

namespace {

class Bullet final : public engine::Component {};
class Shell final : public engine::Component {};

struct PoolingObjectTest : ::testing::Test {
    engine::TestWorld world;
    void SetUp() override { PoolingObject::dic_PoolingObject.clear(); }
    // Runs before the world member is destroyed, so no entry is left pointing into a world that
    // has gone.
    void TearDown() override { PoolingObject::dic_PoolingObject.clear(); }
    Bullet* MakeBullet() { return world.CreateObject("Bullet")->AddComponent<Bullet>(); }
};

} // namespace

TEST_F(PoolingObjectTest, AReturnedComponentIsHandedOutAgainOnceItsTypeHasAList) {
    Bullet* prefab = MakeBullet();
    EXPECT_EQ(PoolingObject::createPooling(prefab), nullptr) << "the first call only opens the list";
    Bullet* fired = MakeBullet();
    PoolingObject::DestroyPooling(fired);
    PoolingObject::DestroyPooling(fired); // returned twice, kept once
    EXPECT_FALSE(fired->gameObject().activeSelf());
    EXPECT_EQ(PoolingObject::dic_PoolingObject.at("Bullet").size(), 1u);

    EXPECT_EQ(PoolingObject::createPooling(prefab), fired);
    EXPECT_TRUE(fired->gameObject().activeSelf());
    // The only entry was just handed out, so the list is empty and the caller gets null.
    EXPECT_EQ(PoolingObject::createPooling(prefab), nullptr);
}

TEST_F(PoolingObjectTest, ATypeWithoutAListIsDestroyed) {
    Shell* shell = world.CreateObject("Shell")->AddComponent<Shell>();
    engine::Weak<Shell> handle(shell);
    PoolingObject::DestroyPooling(shell);
    world.Frame();
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(PoolingObjectTest, EntriesDestroyedSinceTheyWereReturnedArePassedOver) {
    Bullet* prefab = MakeBullet();
    // Opens the list; without this call both bullets would be destroyed on return instead of kept.
    PoolingObject::createPooling(prefab);
    Bullet* gone = MakeBullet();
    Bullet* kept = MakeBullet();
    PoolingObject::DestroyPooling(gone);
    PoolingObject::DestroyPooling(kept);
    world.Destroy(&gone->gameObject()); // as a scene unload would
    world.Frame();
    EXPECT_EQ(PoolingObject::createPooling(prefab), kept);
}
