/*
 * Checks the bomb tag scene as a whole, from its wiring to full matches played by the autopilot.
 * The first tests look at the built scene and at how a very large crowd is spread out. The
 * autopilot tests hand over control, wait for the result and then read the saved progress. A win
 * moves both the minigame's own counter and the overall level forward, while a loss leaves them
 * where they were.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "engine/anim/animator_validation.h"
#include "fighters/camera_follow.h"
#include "minigames/bomb_tag/bomb_tag_minigame.h"
#include "shell/autopilot/shell_autopilot.h"
#include "tests/minigames/bomb_tag/bomb_tag_fixture.h"

namespace tenfold {
namespace {

using bombtag_test::BombTagWorld;

TEST(BombTagScene, BuildIndexFiveHoldsTheArenaThePlayerAndTheMatchWiredTogether) {
    BombTagWorld w;
    EXPECT_EQ(w.world.scenes.activeScene()->buildIndex(), 5);
    EXPECT_EQ(w.manager().levels, Stages::bomb);
    ASSERT_TRUE(w.match && w.entities && w.roster && w.player);
    EXPECT_EQ(w.match->bombGameEntityManager.Get(), w.entities);
    // Eighteen is also the size of the crowd at level 5.
    EXPECT_EQ(w.roster->spawnablePositions.size(), 18u);
    EXPECT_TRUE(w.manager().map);
    EXPECT_TRUE(w.manager().skinnedMesh);
    EXPECT_EQ(w.world.FindObjectOfType<CameraFollow>()->level, Stages::bomb);
    EXPECT_TRUE(engine::anim::ValidateAnimators(w.world).empty());
}

TEST(BombTagScene, TheLargestCrowdTakesOneSpawnPointEachAndLooksDistinct) {
    GameContent content = TenfoldContent();
    // The bomb stage in this copy of the content is replaced by one built with 48, so the other
    // minigames stay as they are.
    for (Minigame& m : content.minigames)
        if (m.stage == Stages::bomb) m = BombTagMinigame(BombTagSettings{48});
    // The plain level world is used because BombTagWorld has no way to take changed content. Level
    // 15 calls for 6 + 3 x 14 = 48 bots.
    test::LevelSceneWorld w(Stages::bomb, 15, 1, content);
    w.Play();
    auto* roster = w.world.FindObjectOfType<BombGameEnemies>();
    ASSERT_EQ(roster->Living().size(), 48u);
    std::vector<engine::Vector3> at;
    for (BombGameEnemy* bot : roster->Living()) at.push_back(bot->transform().position());
    // Starting j after i compares each pair once and never a bot with itself, whose distance would
    // be 0.
    for (std::size_t i = 0; i < at.size(); ++i)
        for (std::size_t j = i + 1; j < at.size(); ++j)
            EXPECT_GT(engine::Vector3::Distance(at[i], at[j]), 1.0f);
}

struct Autoplay : ::testing::TestWithParam<std::tuple<int, std::uint64_t>> {};

TEST_P(Autoplay, WinsByLastingTheClockAndGoesOnToTheNextScene) {
    const auto [level, seed] = GetParam();
    BombTagWorld w(level, seed);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    // The bomb scene has build index 5, so reaching 6 means that the win was followed through to
    // the next scene.
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 6; }, 120));
    EXPECT_EQ(Prefs::SAVELEVELBOMB(), level + 1);
    EXPECT_EQ(Prefs::SAVELEVEL(), 6);
    EXPECT_GE(Prefs::SAVEMONEY(), 100);
}

INSTANTIATE_TEST_SUITE_P(BombTagAutopilot, Autoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({1, 3, 6})),
                                            ::testing::ValuesIn(test::SweepSeeds<std::uint64_t>({1, 2, 3,
                                                                                                 4}))));

TEST(BombTagAutopilot, LosesByWalkingIntoAHolderAndKeepingTheBomb) {
    for (int level : {1, 6}) {
        BombTagWorld w(level);
        w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
        ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 60));
        EXPECT_TRUE(w.player->isDead);
        // The loss is tried at a low and a higher level, and in both the counter keeps the value
        // the level was started with.
        EXPECT_EQ(Prefs::SAVELEVELBOMB(), level);
        EXPECT_EQ(Prefs::SAVELEVEL(), 5);
    }
}

} // namespace
} // namespace tenfold
