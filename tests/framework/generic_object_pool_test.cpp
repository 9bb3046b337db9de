/*
 * Checks the life of pooled objects. GetInstance lends an idle instance or copies the template,
 * and hands it out active and prepared; ReturnToPool switches it off and stores it, up to
 * maxItemInPool. Idle instances belong to the pool and lent ones to their caller, which decides
 * what happens when either side is destroyed. Destruction completes at the end of a frame, so the
 * tests run world.Frame() before they check Weak handles.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/scene/test_world.h"
#include "framework/item_pool_manager.h"

using namespace tenfold;
using engine::GameObject;
using engine::TestWorld;
using engine::Weak;

namespace {

class Coin final : public ItemPool {
public:
    int prepared = 0;
    void PrepareToUse() override { ++prepared; }
};

class Marker final : public engine::Component {};

struct PoolTest : ::testing::Test {
    // Declared first because members are initialised in order and the pool is created inside this
    // world.
    TestWorld world;
    ItemPoolManager* pool = world.CreateObject("pool")->AddComponent<ItemPoolManager>();
    ObjectTemplateRef coin = MakeTemplate("Coin", [](GameObject& go) { go.AddComponent<Coin>(); });

    // The template adds a Coin, so the downcast holds, and a null from the pool stays null.
    Coin* Take() { return static_cast<Coin*>(pool->GetInstance(coin)); }
};

} // namespace

TEST_F(PoolTest, AReturnedInstanceIsLentAgainActiveAndPreparedEachTime) {
    Coin* first = Take();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject().name(), "Coin");
    EXPECT_EQ(first->Orgin(), pool);
    EXPECT_EQ(first->prepared, 1);

    first->ReturnToPool();
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_TRUE(first->inPool());
    ASSERT_EQ(pool->reusableInstances.size(), 1u);

    Coin* again = Take();
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->gameObject().activeSelf());
    EXPECT_FALSE(again->inPool());
    EXPECT_EQ(again->prepared, 2);
    EXPECT_NE(Take(), first) << "an empty pool makes a new copy";
}

TEST_F(PoolTest, ASecondReturnOfTheSameInstanceIsIgnored) {
    Coin* c = Take();
    // The same coin comes back by three routes: the pool's call for items, the item's own call,
    // and the pool's call for a plain Component. Were it stored twice, the next two Takes would
    // both hand it out.
    pool->ReturnToPool(c);
    c->ReturnToPool();
    pool->ReturnToPool(static_cast<engine::Component*>(c));
    EXPECT_EQ(pool->reusableInstances.size(), 1u);
    Coin* a = Take();
    Coin* b = Take();
    EXPECT_NE(a, b) << "one instance lent to two callers";
}

TEST_F(PoolTest, IdleInstancesBeyondTheCapAreDestroyed) {
    std::vector<Coin*> lent;
    // All 1001 are taken before the first goes back; returning each at once would lend the same
    // instance again and again and never reach the cap.
    for (int i = 0; i < 1001; ++i) lent.push_back(Take());
    for (Coin* c : lent) pool->ReturnToPool(c);
    // Lets the surplus instance disappear before the coins left in the world are counted.
    world.Frame();
    EXPECT_EQ(pool->reusableInstances.size(), 1000u);
    EXPECT_EQ(world.FindObjectsOfType<Coin>(true).size(), 1000u);

    pool->maxItemInPool = 2;
    // Taking one leaves 999 idle, and after its return only 2 remain, so a lowered cap also trims
    // instances stored earlier.
    pool->ReturnToPool(Take());
    EXPECT_EQ(pool->reusableInstances.size(), 2u);
}

TEST_F(PoolTest, AnIdleInstanceDestroyedElsewhereIsReplacedByAFreshOne) {
    Coin* c = Take();
    Weak<Coin> gone(c);
    c->ReturnToPool();
    world.Destroy(&c->gameObject());
    Coin* pendingDestroy = Take(); // still in memory until the frame ends, but no longer lendable
    EXPECT_NE(pendingDestroy, c);
    ASSERT_NE(pendingDestroy, nullptr);

    pendingDestroy->ReturnToPool();
    world.Destroy(&pendingDestroy->gameObject());
    // Here the frame ends before the next Take, so the stored instance is really gone and not
    // merely marked for destruction. The pool has to drop the stale entry, which is why it ends up
    // empty.
    world.Frame();
    Coin* fresh = Take();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->gameObject().activeSelf());
    EXPECT_TRUE(pool->reusableInstances.empty());
}

TEST_F(PoolTest, InstancesOutlivingTheirPoolDestroyThemselvesWhenReturned) {
    Coin* inUse = Take();
    Coin* idle = Take();
    idle->ReturnToPool();
    // Weak handles are taken while both objects are alive, since a raw pointer could not tell
    // afterwards whether its object still exists.
    Weak<Coin> inUseHandle(inUse), idleHandle(idle);
    world.Destroy(&pool->gameObject());
    world.Frame();
    EXPECT_FALSE(idleHandle) << "the pool owns its idle instances";
    ASSERT_TRUE(inUseHandle) << "an instance in use belongs to its caller";
    EXPECT_EQ(inUse->Orgin(), nullptr);

    inUse->ReturnToPool();
    world.Frame();
    EXPECT_FALSE(inUseHandle);
}

TEST_F(PoolTest, AnObjectThatNeverCameFromAPoolIgnoresItsOwnReturn) {
    // Like an instance whose pool has died, this one has no pool to go back to, yet it must
    // survive its return because it was never lent.
    auto* loose = world.CreateObject("loose")->AddComponent<Coin>();
    Weak<Coin> handle(loose);
    loose->ReturnToPool();
    world.Frame();
    EXPECT_TRUE(handle);
    EXPECT_TRUE(loose->gameObject().activeSelf());
}

TEST_F(PoolTest, ReturningAnObjectOfAnotherTypeDestroysIt) {
    auto* stranger = world.CreateObject("stranger")->AddComponent<Marker>();
    Weak<Marker> handle(stranger);
    pool->ReturnToPool(stranger);
    world.Frame();
    EXPECT_FALSE(handle);
    EXPECT_TRUE(pool->reusableInstances.empty());
}

TEST_F(PoolTest, AnotherTemplateEmptiesThePoolOfTheOldCopies) {
    Coin* old = Take();
    old->ReturnToPool();
    Weak<Coin> oldHandle(old);
    auto gem = MakeTemplate("Gem", [](GameObject& go) { go.AddComponent<Coin>(); });

    // Asking with a different template switches the pool over, and the idle copy of the old one is
    // destroyed instead of being lent as a gem.
    ItemPool* g = pool->GetInstance(gem);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->gameObject().name(), "Gem");
    world.Frame();
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(pool->TemplatePool(nullptr), gem) << "no template keeps the current one";
    EXPECT_EQ(pool->GetInstance(gem)->gameObject().name(), "Gem");
}

TEST_F(PoolTest, MissingOrUnfitTemplatesWarnAndLendNothing) {
    engine::Log::ClearRecent();
    // Only GetInstance(coin) gives this pool a template, and nothing here has called it yet.
    EXPECT_EQ(pool->GetTemplateInstance(), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains("W pool pool: no template"));

    auto bare = MakeTemplate("Bare", [](GameObject& go) { go.AddComponent<Marker>(); });
    EXPECT_EQ(pool->GetInstance(bare), nullptr);
    EXPECT_TRUE(engine::Log::RecentContains("template Bare has no ItemPool"));
    // A copy made in order to look for an ItemPool must not stay in the world; the frame lets its
    // destruction finish.
    world.Frame();
    EXPECT_EQ(world.Find("Bare"), nullptr);
}
