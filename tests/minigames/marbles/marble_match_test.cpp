/*
 * Plays the marble match from the level table to the result, covering score, last throw, boosters
 * and the moving hole. Most tests bring the match to its first marble, then either place marbles
 * in holes or throw the one in hand, and step the world until physics and the match react. Scoring
 * depends on marbles lying in hole volumes, so a count is waited for and not read straight after
 * placing. Tests of the ending set the spawned count equal to the total, which makes the marble in
 * hand the last one.
 */
#include <gtest/gtest.h>

#include "minigames/marbles/marble_build.h"
#include "minigames/marbles/marble_entity_manager.h"
#include "minigames/marbles/marble_game_character.h"
#include "minigames/marbles/marble_level.h"
#include "tests/minigames/marbles/marbles_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using marbles_test::MarblesWorld;

struct LevelCase {
    int level, marbles, toScore, holes;
};

// The marble total is 2 * level + 2 and the target is level + 2: level 5 gives 12 and 7. Open
// holes drop in bands, with 9 at level 1, 5 at levels 2 and 4, 3 at levels 5 and 7, and 1 at
// levels 8 and 10. Counters of zero or less are treated as level 1.
TEST(MarbleLevel, TheCounterSetsMarblesTargetAndOpenHoles) {
    const LevelCase cases[] = {{1, 4, 3, 9},   {2, 6, 4, 5},    {4, 10, 6, 5}, {5, 12, 7, 3}, {7, 16, 9, 3},
                               {8, 18, 10, 1}, {10, 22, 12, 1}, {0, 4, 3, 9},  {-5, 4, 3, 9}};
    for (const LevelCase& c : cases) {
        const MarbleLevel m = MarbleLevelFor(c.level);
        EXPECT_EQ(m.numberMarbleInTotal, c.marbles) << "level " << c.level;
        EXPECT_EQ(m.numberMarbleRequired, c.toScore) << "level " << c.level;
        EXPECT_EQ(m.numberHoleOpen, c.holes) << "level " << c.level;
    }
}

// A marble made by the level's factory, lying at rest in the cup of hole `i`.
Marble* RestInHole(MarblesWorld& w, int i, float dx = 0) {
    Marble* m = w.match().marbleEntityManager->Spawn();
    const Vector3 at = w.hole(i).transform().position();
    // The centre is set one radius plus 0.01 above the bottom of the cup, so the marble starts
    // just clear of the floor and settles instead of overlapping it.
    m->transform().SetPosition(at + Vector3{dx, -marbles::HOLE_DEPTH + marbles::MARBLE_RADIUS + 0.01f, 0});
    auto* body = m->Body();
    // The body has to be dynamic and under gravity to settle in the cup, as nothing throws this
    // marble.
    body->isKinematic = false;
    body->useGravity = true;
    return m;
}

// The marble in hand, dropped onto `at` with the slightest throw: it stops where it lands.
void DropInHand(MarblesWorld& w, Vector3 at) {
    Marble& m = *w.match().marble;
    // No taps lead up to this throw, so the match is told that it started and the screen is put
    // away by hand before the marble is launched.
    w.match().ThrowStarted();
    w.screen().HideUI();
    m.gameObject().SetActive(true);
    m.transform().SetPosition(at);
    m.Shoot(0, 0.001f);
}

TEST(MarbleMatch, TheScoreFallsWhenACountedMarbleIsKnockedOut) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    Marble* m = RestInHole(w, 4);
    ASSERT_TRUE(w.StepUntil([&] { return w.match().numberMarbleInHole == 1; }, 2));
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "1/3");
    EXPECT_EQ(w.sounds->Count("PlayOther MarbleInHole"), 1);
    // Setting the position lifts the marble out of the hole without a push. The score follows once
    // the hole has noticed, hence the wait.
    m->transform().SetPosition({-1.8f, 0.2f, 2.0f});
    ASSERT_TRUE(w.StepUntil([&] { return w.match().numberMarbleInHole == 0; }, 2));
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "0/3");
}

TEST(MarbleMatch, TheLastMarbleStoppingShortOfTheScoreGetsTheThrowerShotASecondLater) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    RestInHole(w, 0);
    RestInHole(w, 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.match().numberMarbleInHole == 2; }, 2));
    w.match().numberMarbleSpawned = w.match().numberMarbleInTotal; // the marble in hand is the last
    DropInHand(w, {-1.8f, 0.5f, 2.0f});
    ASSERT_TRUE(w.StepUntil([&] { return w.match().marble->stopped(); }, 5));
    const double stop = w.now();
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther GunShoot") > 0; }, 2));
    // The second runs from the moment the marble stops, not from the throw. Two of the three
    // needed points are in, so the match is lost.
    EXPECT_NEAR(w.now() - stop, 1.0, 0.05);
    engine::GameObject* thrower = w.world.Find("Thrower");
    EXPECT_TRUE(thrower->GetComponent<engine::anim::Animator>()->IsInState("die"));
    EXPECT_TRUE(w.world.Find("Guard")->GetComponent<engine::anim::Animator>()->IsInState("fire"));
    EXPECT_FALSE(w.Visible("marbleGameUI/marbleAxis"));

    // Decided: a marble that rolls in now wins nothing.
    RestInHole(w, 2);
    // A second is enough for the new marble to settle and be counted if scoring were still open;
    // the count has to stay at 2.
    w.world.Step(1.0);
    EXPECT_EQ(w.match().numberMarbleInHole, 2);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 6));
    EXPECT_FALSE(w.Won());
    EXPECT_FALSE(w.world.Find("Map")); // hidden with the result
    EXPECT_EQ(Prefs::SAVELEVELMARBEL(), 1);
}

TEST(MarbleMatch, ALastMarbleThatScoresTheWinningPointWinsWithoutAShot) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    RestInHole(w, 0);
    RestInHole(w, 1);
    ASSERT_TRUE(w.StepUntil([&] { return w.match().numberMarbleInHole == 2; }, 2));
    w.match().numberMarbleSpawned = w.match().numberMarbleInTotal;
    // Hole 4 is still empty, so the drop adds the third point, and it does so with the last
    // marble.
    DropInHand(w, w.hole(4).transform().position() + Vector3{0, 0.3f, 0});
    ASSERT_TRUE(w.StepUntil([&] { return w.match().isVictory; }, 5));
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "3/3");
    // Waits well past the one second after which a losing last marble brings the shot, so a shot
    // that was merely delayed would show up here.
    w.world.Step(4.0);
    EXPECT_EQ(w.sounds->Count("PlayOther GunShoot"), 0);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);
    EXPECT_TRUE(w.world.FindObjectOfType<MarbleGameCharacter>(true)
                    ->GetComponent<engine::anim::Animator>()
                    ->IsInState("dance"));
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 5));
    EXPECT_FALSE(w.Lost());
}

TEST(MarbleMatch, TapsBetweenThePhasesAndAThirdTapBeforeTheThrowChangeNothing) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    MarbleGameUI& screen = w.screen();
    ASSERT_TRUE(w.Tap("marbleGameUI/tabButton"));
    w.world.Frame();
    ASSERT_EQ(screen.phase(), MarbleGameUI::Phase::ToForce);
    // The first tap fixes the direction. It is kept here to show that the tap inside the gap
    // neither changes it nor skips ahead to the strength phase.
    const float direction = screen.directionPercent;
    ASSERT_TRUE(w.Tap("marbleGameUI/tabButton")); // inside the 0.1 s gap
    w.world.Frame();
    EXPECT_EQ(screen.phase(), MarbleGameUI::Phase::ToForce);
    ASSERT_TRUE(w.StepUntil([&] { return screen.phase() == MarbleGameUI::Phase::Force; }, 1));
    EXPECT_FLOAT_EQ(screen.directionPercent, direction);
    // Lets the strength bar move away from its starting length before the second tap reads it.
    w.world.Step(0.3);
    ASSERT_TRUE(w.Tap("marbleGameUI/tabButton"));
    w.world.Frame();
    ASSERT_EQ(screen.phase(), MarbleGameUI::Phase::Throwing);
    const float force = screen.forcePercent;
    EXPECT_TRUE(w.Tap("marbleGameUI/tabButton")); // the third, before the throw
    w.world.Frame();
    EXPECT_EQ(screen.forcePercent, force);
    EXPECT_FALSE(w.Visible("marbleGameUI/marbleAxis"));
    // The marble leaves the hand some time after the second tap, when the throw is released, so
    // its movement has to be waited for.
    ASSERT_TRUE(w.StepUntil([&] { return w.match().marble->isMoving; }, 3));
    EXPECT_EQ(w.sounds->Count("PlayOther MarbleThrow"), 1);
    EXPECT_EQ(w.match().numberMarbleSpawned, 1);
}

// The booster doubles the marbles of level one from 4 to 8 but not the score needed, which makes
// the level easier.
TEST(MarbleMatch, DoubleUpBeforePlayGivesEightMarblesAndTheTargetStaysThree) {
    MarblesWorld w;
    w.world.Step(2.0);
    w.Booster(BoosterName::MARBLES);
    w.PlayToFirstMarble();
    EXPECT_EQ(w.match().numberMarbleInTotal, 8);
    EXPECT_EQ(w.Text("numberMarbleRemainingText"), "MARBLE: 8");
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "0/3");
}

TEST(MarbleMatch, DoubleUpDuringTheLastThrowsEndCheckHandsOutTheNewMarbles) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    w.match().numberMarbleSpawned = w.match().numberMarbleInTotal;
    DropInHand(w, {-1.8f, 0.5f, 2.0f});
    ASSERT_TRUE(w.StepUntil([&] { return w.match().marble->stopped(); }, 5));
    // The booster arrives after the last marble has stopped but before the shot is due. The total
    // grows from 4 to 8 with 4 already spawned, so 4 remain and the match must carry on.
    w.Booster(BoosterName::MARBLES);
    EXPECT_EQ(w.Text("numberMarbleRemainingText"), "MARBLE: 4");
    ASSERT_TRUE(w.StepUntil([&] { return w.match().marbleReady; }, 2));
    // Carries the clock past the moment at which the shot would have come.
    w.world.Step(1.0);
    EXPECT_EQ(w.sounds->Count("PlayOther GunShoot"), 0);
}

TEST(MarbleMatch, BlackHoleSwitchesOnThePullOfEveryHole) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    w.Booster(BoosterName::BLACKHOLE);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(w.hole(i).blackHole->gameObject().activeSelf());
}

TEST(MarbleMatch, AtLevelEightTheOneOpenHoleJumpsAfterEveryScoreAndItsMarblesVanishButCount) {
    MarblesWorld w(8, 3);
    w.world.Frame();
    int open = 0;
    // activeSelf adds as 0 or 1, so the sum is the number of open holes.
    for (int i = 0; i < 9; ++i) open += w.hole(i).gameObject().activeSelf();
    EXPECT_EQ(open, 1);
    EXPECT_TRUE(w.hole(0).gameObject().activeSelf());
    w.PlayToFirstMarble();
    EXPECT_EQ(w.Text("numberMarbleRemainingText"), "MARBLE: 18");
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "0/10");
    int current = 0;
    for (int score = 1; score <= 3; ++score) {
        Marble* m = RestInHole(w, current);
        ASSERT_TRUE(w.StepUntil([&] { return w.match().numberMarbleInHole == score; }, 2));
        // The scored marble is switched off along with its hole, while its point stays.
        EXPECT_FALSE(m->gameObject().activeSelf());
        EXPECT_FALSE(w.hole(current).gameObject().activeSelf());
        EXPECT_TRUE(w.match().listLid[static_cast<std::size_t>(current)]->activeSelf());
        const int next = w.match().openingHoleIndex;
        // The next hole is never the one just scored in. Its lid comes off as the old hole gets
        // its lid back, so lids and holes stay opposite.
        EXPECT_NE(next, current);
        EXPECT_TRUE(w.hole(next).gameObject().activeSelf());
        EXPECT_FALSE(w.match().listLid[static_cast<std::size_t>(next)]->activeSelf());
        current = next;
    }
    // Hiding a marble must not be taken for a marble knocked out, which would lower the score a
    // little later.
    w.world.Step(1.0);
    EXPECT_EQ(w.match().numberMarbleInHole, 3);
    EXPECT_EQ(w.Text("numberMarbleInHoleText"), "3/10");
}

TEST(MarbleMatch, AThrowWhoseClipNeverReleasesStillLaunchesTheMarble) {
    MarblesWorld w;
    w.PlayToFirstMarble();
    // With the animator off, the clip cannot reach its release point, so the launch depends on the
    // watchdog alone.
    w.world.Find("Thrower")->GetComponent<engine::anim::Animator>()->SetEnabled(false);
    ASSERT_TRUE(w.Tap("marbleGameUI/tabButton"));
    ASSERT_TRUE(w.StepUntil([&] { return w.screen().phase() == MarbleGameUI::Phase::Force; }, 1));
    ASSERT_TRUE(w.Tap("marbleGameUI/tabButton"));
    // Stops 0.2 s short of the watchdog, when the marble must still be in hand; the wait below
    // then spans the limit.
    w.world.Step(MarbleGameCharacter::RELEASE_WATCHDOG_SECONDS - 0.2);
    EXPECT_FALSE(w.match().marble->isMoving);
    ASSERT_TRUE(w.StepUntil([&] { return w.match().marble->isMoving; }, 1));
}

} // namespace
} // namespace tenfold
