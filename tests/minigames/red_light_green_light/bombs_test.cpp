/*
 * Checks the bombs of the red light level: when soldiers get them, how long they lie before
 * exploding, whom they kill and how they return to their pool. Most tests take a bomb straight
 * from the pool and drop it on a chosen spot, so the fuse and the blast can be checked without
 * waiting for a throw. The first test instead watches the whole level frame by frame and works out
 * throws and fuses from changes in state.
 */
#include <gtest/gtest.h>

#include <map>

#include "minigames/red_light_green_light/bomb_green_game.h"
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/bomb_soldier.h"
#include "tests/minigames/red_light_green_light/red_light_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using redlight_test::FRAME;
using redlight_test::RedLightWorld;

ItemPoolManager& BombPool(RedLightWorld& w) {
    return *w.scene.bombRange->GetComponent<ItemPoolManager>();
}

// A bomb from the pool dropped from 1.5 m onto `target`, landed.
BombGreenGame* DropBomb(RedLightWorld& w, Vector3 target) {
    ItemPoolManager& pool = BombPool(w);
    auto* bomb = dynamic_cast<BombGreenGame*>(pool.GetInstance(pool.template_));
    EXPECT_NE(bomb, nullptr);
    bomb->transform().SetPosition(target + Vector3{0, 1.5f, 0});
    // The target is set before Release. The landing is then recognised by explodeRange becoming
    // active, which is the moment the fuse is counted from in these tests.
    bomb->SetTargetPosition(target);
    bomb->Release();
    EXPECT_TRUE(w.StepUntil([&] { return bomb->explodeRange->activeSelf(); }, 1));
    return bomb;
}

TEST(Bombs, FromLevelEightOneIsThrownEveryThreeSecondsAndEachExplodesThreeSecondsAfterLanding) {
    RedLightWorld w(8);
    w.Play();
    std::vector<double> throws;
    std::map<BombGreenGame*, double> landed;
    std::vector<double> fuses;
    // Remembers each soldier's state from the previous look, so a throw is counted once, when the
    // hand goes from empty to full, and not in each frame the bomb is held.
    std::map<BombSoldier*, bool> holding;
    w.StepUntil(
        [&] {
            for (auto& weak : w.scene.bombRange->soldierList) {
                BombSoldier* soldier = weak.Get();
                if (soldier->isHoldingBomb && !holding[soldier]) throws.push_back(w.now() - w.readyAt);
                holding[soldier] = soldier->isHoldingBomb;
            }
            for (BombGreenGame* bomb : w.world.FindObjectsOfType<BombGreenGame>(true)) {
                const bool showing =
                    bomb->gameObject().activeInHierarchy() && bomb->explodeRange->activeSelf();
                if (showing && !landed.count(bomb)) landed[bomb] = w.now();
                // A range that was showing and no longer is means the bomb has exploded. The entry
                // is erased because the pool may lend the same bomb again, and its next landing
                // needs a fresh time.
                if (!showing && landed.count(bomb)) {
                    fuses.push_back(w.now() - landed[bomb]);
                    landed.erase(bomb);
                }
            }
            // Never being satisfied makes StepUntil run its full 14 s, so the condition serves as
            // a probe that looks at the level on each step.
            return false;
        },
        14);
    ASSERT_GE(throws.size(), 3u);
    EXPECT_NEAR(throws[0], 4.0, 2 * FRAME);
    EXPECT_NEAR(throws[1], 7.0, 2 * FRAME);
    EXPECT_NEAR(throws[2], 10.0, 2 * FRAME);
    ASSERT_GE(fuses.size(), 2u);
    for (double fuse : fuses) EXPECT_NEAR(fuse, 3.0, 2 * FRAME);
}

TEST(Bombs, BelowLevelEightNoneIsThrown) {
    // Level 7 is the last one without bombs; together with the level 8 test it fixes the boundary
    // from both sides.
    RedLightWorld w(7);
    w.PlayToGreen();
    w.world.Step(4.0);
    for (auto& soldier : w.scene.bombRange->soldierList) EXPECT_FALSE(soldier->isHoldingBomb);
    EXPECT_TRUE(w.world.FindObjectsOfType<BombGreenGame>(true).empty());
}

TEST(Bombs, WithEveryHandFullNoBombLeavesThePool) {
    RedLightWorld w(8);
    for (auto& soldier : w.scene.bombRange->soldierList) soldier->isHoldingBomb = true;
    w.scene.bombRange->SpawnBomb();
    // No bomb object may exist at all, so a free soldier must be found before the pool is asked
    // for an instance.
    EXPECT_TRUE(w.world.FindObjectsOfType<BombGreenGame>(true).empty());
}

TEST(Bombs, AnExplosionKillsTheBotsNearItButAPlayerOnlyWhenCaught) {
    for (bool runnerCaught : {false, true}) {
        SCOPED_TRACE(runnerCaught);
        RedLightWorld w(8);
        w.world.Step(2.0); // the bots are shown
        enemies* bot = w.scene.bots[0];
        const Vector3 at = bot->transform().position();
        // The runner stands 1.5 units from the blast in both passes, and only the alert differs,
        // so the alert alone decides whether the explosion ends the game.
        w.runner().transform().SetPosition(at + Vector3{1.5f, 0.1f, 0});
        w.runner().alert->SetActive(runnerCaught);
        BombGreenGame* bomb = DropBomb(w, at);
        EXPECT_FALSE(bomb->isFree);
        // The bot must live through 2.9 s of the fuse and be dead one frame after 3 s.
        w.world.Step(2.9);
        EXPECT_FALSE(bot->dead());
        w.world.Step(0.1 + FRAME);
        EXPECT_TRUE(bot->dead());
        // A killed bot moves from the list of those still racing to DummyList, and must not be
        // left in both.
        auto& caught = w.manager().DummyList;
        EXPECT_TRUE(std::find(caught.begin(), caught.end(), bot) != caught.end());
        EXPECT_TRUE(std::find(w.manager().enemiesList.begin(), w.manager().enemiesList.end(), bot) ==
                    w.manager().enemiesList.end());
        EXPECT_EQ(w.manager().gameOver, runnerCaught);
        EXPECT_FALSE(bomb->gameObject().activeSelf()); // back in its pool
    }
}

TEST(Bombs, AnExplodedBombGoesBackToItsPoolOnceAndIsLentToOneThrowerAtATime) {
    RedLightWorld w(8);
    BombGreenGame* bomb = DropBomb(w, {0, 0, 10});
    w.world.Step(3.0 + FRAME);
    ItemPoolManager& pool = BombPool(w);
    EXPECT_EQ(pool.reusableInstances.size(), 1u);
    // A second return must change nothing. If the bomb were stored twice, the two GetInstance
    // calls below would lend the same object to two throwers.
    bomb->ReturnToPool();
    EXPECT_EQ(pool.reusableInstances.size(), 1u);
    ItemPool* first = pool.GetInstance(pool.template_);
    ItemPool* second = pool.GetInstance(pool.template_);
    EXPECT_EQ(first, bomb);
    EXPECT_NE(second, first);
    EXPECT_FALSE(bomb->isFree);
    EXPECT_FALSE(bomb->explodeRange->activeSelf()); // ready for another throw
}

} // namespace
} // namespace tenfold
