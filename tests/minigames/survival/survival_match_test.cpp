/*
 * Checks a survival match from the bots it starts with to the result it saves, along with the
 * weapons picked up and dropped on the way. Bots exist only after Play, so a test that changes the
 * spawn points does it before that, and one that arranges a fight plays to the end of the
 * countdown first. Freeze, SendAway and Place then leave just the fighters it needs within reach.
 * Delays are checked from both sides, with one step ending just short of the moment and a second
 * just past it.
 */
#include <gtest/gtest.h>

#include "tests/minigames/survival/survival_fixture.h"

namespace tenfold {
namespace {

using survival_test::SurvivalWorld;
using survival_test::Vector3;

int Knives(const SurvivalWorld& w) {
    int knives = 0;
    // The comparison adds 1 for a bot with a knife and 0 for another.
    for (SurvivalGameEnemy* bot : w.Bots()) knives += bot->HeldWeapon() == AblityType::Knife;
    return knives;
}

struct LevelCase {
    int level, bots, knives;
};

class SurvivalLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(SurvivalLevels, SpawnThreeMoreBotsALevelWithFewerKnives) {
    const LevelCase c = GetParam();
    SurvivalWorld w(c.level);
    EXPECT_TRUE(w.Bots().empty()) << "nobody before the tap on play";
    w.Play();
    ASSERT_EQ(static_cast<int>(w.Bots().size()), c.bots);
    EXPECT_EQ(Knives(w), c.knives);
    for (SurvivalGameEnemy* bot : w.Bots()) EXPECT_TRUE(bot->readyState);
    ASSERT_TRUE(w.Panel());
    // The number left takes in the player: 10 bots show as 11.
    EXPECT_EQ(w.Panel()->numberEnemyLeftText->text(), std::to_string(c.bots + 1));
    EXPECT_EQ(w.Panel()->killCountText->text(), "KILL: 0");
}

// Three more a level holds up to level 5, 10 + 3 x 4 = 22. Level 6 would make 25 but has 24, so
// the growth is capped by then.
INSTANTIATE_TEST_SUITE_P(Survival, SurvivalLevels,
                         ::testing::Values(LevelCase{1, 10, 10}, LevelCase{2, 13, 10}, LevelCase{5, 22, 7},
                                           LevelCase{6, 24, 8}));

TEST(SurvivalEnemies, KnifeShareIsCountedInWholeNumbers) {
    struct Case {
        // Parts of a knife are cut off. At level 2 four fifths of 13 is 10.4 and gives 10, and at
        // level 4 two fifths of 10 must give 4, where cutting a float just below it would give 3.
        // Level 0 counts like level 1, a knife for everyone, and no bots need no knives.
        int n, level, knives;
    };
    // 0.4 x 10 in floating point lies just under 4.
    for (const Case c : {Case{10, 1, 10}, Case{13, 2, 10}, Case{10, 3, 6}, Case{10, 4, 4}, Case{22, 5, 7},
                         Case{8, 9, 2}, Case{0, 1, 0}, Case{6, 0, 6}})
        EXPECT_EQ(SurvivalGameEnemies::KnifeCount(c.n, c.level), c.knives) << c.n << " at " << c.level;
    EXPECT_EQ(SurvivalGameManager::EnemiesAtLevel(10, 1), 10);
    EXPECT_EQ(SurvivalGameManager::EnemiesAtLevel(10, 5), 22);
}

TEST(SurvivalEnemies, MoreBotsWantedThanSpawnPointsMakesOnlyAsMany) {
    SurvivalWorld w(5); // 22 wanted
    // This has to come before Play, which is when the bots are made and placed.
    w.roster->spawnablePositions.resize(8);
    w.Play();
    EXPECT_EQ(w.Bots().size(), 8u);
    EXPECT_EQ(w.Panel()->numberEnemyLeftText->text(), "9");
}

TEST(SurvivalEnemies, NoSpawnPointAtAllIsWonRatherThanStuck) {
    SurvivalWorld w(1);
    w.roster->spawnablePositions.clear();
    w.Play();
    EXPECT_TRUE(w.Bots().empty());
    // With no bot there is no last death to set off the win, so the match has to find out for
    // itself that nobody is left.
    EXPECT_TRUE(w.StepUntil([&] { return w.Won(); }, 10));
}

TEST(SurvivalTargets, EveryoneFightsTheNearestAndTheLonePlayerIsTheBotsLastTarget) {
    SurvivalWorld w(1);
    w.PlayToFight();
    w.Freeze();
    w.SendAway(3);
    w.PlacePlayer({0, 0.05f, 0});
    // Two bots 2 apart and 4 from the player fight each other; the third, nearer to the
    // player than to them, fights the player.
    w.Place(w.Bot(0), {-1, 0.05f, 4});
    w.Place(w.Bot(1), {1, 0.05f, 4});
    // This bot is 3 from the player and about 7.1 from the other two, which are about 4.1 from the
    // player. So it takes the player as its target, and the player takes it.
    w.Place(w.Bot(2), {0, 0.05f, -3});
    w.world.Step(0.15);
    // Leaves only the three placed bots in the list, so those sent to the corner play no part in
    // the search.
    w.roster->listEnemy.resize(3);
    // Called directly so that the targets come from the places just set and not from an earlier
    // search.
    w.world.FindObjectOfType<SurvivalEntityManager>()->FindNearestTargets();
    EXPECT_EQ(w.Bot(0)->attackTarget.Get(), &w.Bot(1)->gameObject());
    EXPECT_EQ(w.Bot(1)->attackTarget.Get(), &w.Bot(0)->gameObject());
    EXPECT_EQ(w.Bot(2)->attackTarget.Get(), &w.player->gameObject());
    EXPECT_EQ(w.player->targetEnemy.Get(), &w.Bot(2)->gameObject());
}

TEST(SurvivalMatch, TheLastDeathWinsOneSecondLater) {
    SurvivalWorld w(1);
    w.PlayToFight();
    // Bots() hands back a vector of its own, so the loop isn't upset when a death changes the
    // roster's list.
    for (SurvivalGameEnemy* bot : w.Bots()) bot->Die();
    EXPECT_EQ(w.Panel()->numberEnemyLeftText->text(), "1") << "the count drops at once";
    const double last = w.now();
    // The two steps close in on one second: not yet complete at 0.95, complete at 1.05.
    w.world.Step(0.95);
    EXPECT_FALSE(w.match->isCompleteGame);
    w.world.Step(0.1);
    EXPECT_TRUE(w.match->isCompleteGame);
    EXPECT_TRUE(w.player->isVictory);
    // A weapon that lands after the result changes nothing.
    w.player->Die();
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 8));
    // The result shows only some seconds after isCompleteGame is set. The time runs from the last
    // death, so it includes the one-second wait.
    EXPECT_GT(w.now() - last, 3.9);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);
    EXPECT_EQ(Prefs::SAVELEVELSURVIVAL(), 2);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_IMAGE"), 1);
}

TEST(SurvivalMatch, AWeaponStillFlyingAfterTheLastDeathLosesTheLevel) {
    SurvivalWorld w(1);
    w.PlayToFight();
    // Frozen bots throw nothing, which leaves the knife launched below as the only one that can
    // hit the player.
    w.Freeze();
    w.SendAway(1);
    w.PlacePlayer({0, 0.05f, 0});
    SurvivalGameEnemy* last = w.Bot(0);
    w.Place(last, {0, 0.05f, 3.5f});
    w.world.Step(0.05);
    // Its knife is on its way when the others and then the thrower die.
    w.Launch(false, &last->gameObject(), {0, 1.0f, 3.0f}, {0, 0, -1});
    for (SurvivalGameEnemy* bot : w.Bots()) bot->Die();
    // The win would come one second after the last death, so the knife has to cover its three
    // units within that second for this case to arise at all.
    ASSERT_TRUE(w.StepUntil([&] { return w.player->isDead; }, 1.0));
    // Goes well past the moment the victory was due, to show that the player's death called it off
    // and didn't just come first.
    w.world.Step(2.0);
    EXPECT_FALSE(w.player->isVictory) << "no victory after the match was lost";
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 6));
    EXPECT_FALSE(w.Won());
    EXPECT_EQ(Prefs::SAVELEVELSURVIVAL(), 1);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_IMAGE"), 1);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_IMAGE"), 0);
}

TEST(SurvivalPickups, WalkingOverASpearWithAKnifeLeavesTheKnifeBehind) {
    SurvivalWorld w(1);
    w.PlayToFight();
    w.Freeze();
    w.SendAway(0);
    // Yaw 0 faces +z, so pushing the stick forwards walks the player from z -2 straight over the
    // spear at the origin.
    w.PlacePlayer({0, 0.05f, -2}, 0);
    w.player->SetAblityType(AblityType::Knife);
    SurvivalGameItem* spear =
        SurvivalGameItemManager::Instance(w.world)->SpawnItem({0, 0, 0}, AblityType::Spear);
    ASSERT_TRUE(spear);
    w.Joystick(0, 1);
    Vector3 at, forward;
    ASSERT_TRUE(w.StepUntil(
        [&] {
            // Place and heading are noted before the weapon is looked at, so they hold the moment
            // of the swap, while the player may walk on afterwards.
            at = w.player->transform().position();
            forward = w.player->transform().forward();
            return w.player->HeldWeapon() == AblityType::Spear;
        },
        2));
    w.Joystick(0, 0);
    SurvivalGameItem* knife = nullptr;
    for (SurvivalGameItem* item : w.world.FindObjectsOfType<SurvivalGameItem>())
        if (item->type == AblityType::Knife) knife = item;
    ASSERT_TRUE(knife);
    const Vector3 dropped = knife->transform().position();
    // The knife is left 0.75 behind the player along its heading. A swap at z -0.5, for example,
    // would put it at z -1.25, out of reach of someone walking on.
    const Vector3 behind = at - forward * 0.75f;
    EXPECT_NEAR(dropped.x, behind.x, 0.06f);
    EXPECT_NEAR(dropped.z, behind.z, 0.06f);
    EXPECT_FALSE(spear->gameObject().activeSelf()) << "back in its pool";
    w.world.Step(0.5);
    EXPECT_EQ(w.player->HeldWeapon(), AblityType::Spear) << "the knife behind is not taken back";
}

TEST(SurvivalPickups, AnUntouchedPickupBobsAndGoesAfterSevenSeconds) {
    SurvivalWorld w(1);
    w.PlayToFight();
    w.Freeze();
    w.SendAway(0);
    SurvivalGameItem* item =
        SurvivalGameItemManager::Instance(w.world)->SpawnItem({10, 0, -10}, AblityType::Axe);
    ASSERT_TRUE(item);
    // Starting above and below the heights expected lets the first sample replace both.
    float low = 1, high = 0;
    // The wait is meant to run out: the pickup must still be there after 6.95 seconds. Meanwhile
    // the condition records how far it bobs, from 0.3 to 0.5.
    ASSERT_FALSE(w.StepUntil(
        [&] {
            const float y = item->transform().position().y;
            low = std::min(low, y);
            high = std::max(high, y);
            return !item->gameObject().activeSelf();
        },
        6.95));
    EXPECT_NEAR(low, 0.3f, 0.01f);
    EXPECT_NEAR(high, 0.5f, 0.01f);
    w.world.Step(0.1);
    EXPECT_FALSE(item->gameObject().activeSelf());
    // Taken again from the pool it starts a fresh seven seconds, its old bobbing gone.
    SurvivalGameItem* again =
        SurvivalGameItemManager::Instance(w.world)->SpawnItem({10, 0, -10}, AblityType::Knife);
    // The very same object comes back from the pool, so a timer or height left from its first life
    // would show in the checks that follow.
    EXPECT_EQ(again, item);
    EXPECT_NEAR(again->transform().position().y, 0.3f, 1e-4f);
    w.world.Step(6.9);
    EXPECT_TRUE(again->gameObject().activeSelf());
}

TEST(SurvivalPickups, ADeadBotDropsItsWeaponAndIsGoneThreeSecondsLater) {
    SurvivalWorld w(2);
    w.PlayToFight();
    // Level 2 has 13 bots and 10 knives, so the last index holds some other weapon.
    SurvivalGameEnemy* bot = w.Bot(12); // beyond the knives
    const AblityType held = bot->HeldWeapon();
    // A weak reference doesn't keep the body alive, so it turns false once the object is
    // destroyed.
    engine::Weak<engine::GameObject> body = &bot->gameObject();
    bot->Die();
    // Thirteen bots and the player made 14, and the death takes one off at once, though the body
    // stays for three seconds more.
    EXPECT_EQ(w.Panel()->numberEnemyLeftText->text(), "13");
    bool dropped = false;
    for (SurvivalGameItem* item : w.world.FindObjectsOfType<SurvivalGameItem>())
        dropped |= item->type == held;
    EXPECT_TRUE(dropped);
    w.world.Step(2.9);
    EXPECT_TRUE(body);
    w.world.Step(0.2);
    EXPECT_FALSE(body);
}

} // namespace
} // namespace tenfold
