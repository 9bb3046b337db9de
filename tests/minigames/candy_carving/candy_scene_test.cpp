/*
 * Follows the candy level from its opening animation to a finished game. One test steps through
 * the box's arrival and checks which shape is shown. The others let the autopilot win or lose and
 * then read the saved counter and the analytics events, each of which must be sent exactly once.
 */
#include <gtest/gtest.h>

#include "tests/shell/sweep.h"

#include "shell/autopilot/shell_autopilot.h"
#include "tests/minigames/candy_carving/candy_fixture.h"

namespace tenfold {
namespace {

using candy_test::CandyWorld;

TEST(CandyScene, TheBoxSlidesInOpensAndShowsTheChosenShape) {
    CandyWorld w(3);
    EXPECT_EQ(w.world.scenes.activeScene()->name(), "Level Candy");
    ASSERT_TRUE(w.guard->objectsParent && w.guard->piece);
    EXPECT_FALSE(w.guard->piece->activeInHierarchy());
    // The pieces stay hidden until the box has slid to its mark, which it has reached after 1.1 s.
    w.world.Step(1.1);
    EXPECT_NEAR(
        (w.guard->boxObj->transform().position() - w.guard->posBox->transform().position()).Magnitude(), 0,
        1e-3);
    EXPECT_TRUE(w.guard->piece->activeInHierarchy());
    // The counter is 3, so of all the shapes under the parent only the child at index 3 is active.
    for (std::size_t i = 0; i < w.guard->objectsParent->transform().childCount(); ++i)
        EXPECT_EQ(w.guard->objectsParent->transform().GetChild(i)->gameObject().activeSelf(), i == 3u);
    // One more second lets the box open, which shows as its second child raised to a local height
    // of 2.
    w.world.Step(1.0);
    EXPECT_NEAR(w.guard->boxObj->transform().GetChild(1)->localPosition().y, 2.0f, 1e-3);
    EXPECT_EQ(w.guard->piecesCount, static_cast<int>(w.guard->piece->transform().childCount()));
    for (auto* f : w.Fragments()) EXPECT_TRUE(f->CompareTag("extra"));
}

class CandyAutoplay : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(CandyAutoplay, CarvesEveryFragmentAwayAndAdvancesTheCounter) {
    const auto [level, seed] = GetParam();
    CandyWorld w(level, static_cast<std::uint64_t>(seed));
    // The shape is read before the autopilot leaves the scene. A counter of 9 is past the last
    // shape and is replaced by a random one, so the win must save shape + 1 and not level + 1.
    const int shape = w.guard->shapeIndex();
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Win);
    ASSERT_TRUE(w.StepUntil([&] { return w.world.scenes.activeScene()->buildIndex() == 3; }, 90));
    EXPECT_EQ(Prefs::SAVELEVELCANDY(), shape + 1);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_CANDY"), 1);
}

INSTANTIATE_TEST_SUITE_P(CandyAutopilot, CandyAutoplay,
                         ::testing::Combine(::testing::ValuesIn(test::SweepCounters({0, 1, 2, 3, 4, 5, 9})),
                                            ::testing::ValuesIn(test::SweepSeeds({1, 2}))));

TEST(CandyAutopilot, LosesByPressingOnTheShapeAndChangesNoCounter) {
    CandyWorld w(2);
    w.world.System<ShellAutopilot>().Engage(AutopilotGoal::Lose);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 60));
    EXPECT_EQ(Prefs::SAVELEVELCANDY(), 2);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_CANDY"), 1);
}

} // namespace
} // namespace tenfold
