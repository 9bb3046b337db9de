/*
 * Throws the soldier's paper straight through Smash, with no turns or taps, and checks what
 * physics and timing do with it. The path under test runs from the throwing clip to the release,
 * the landing sound and the reading of the ground paper's angle, which FlipLog records as a
 * result. A fresh PaperWorld per throw keeps the sound count and the result list starting from
 * nothing.
 */
#include <gtest/gtest.h>

#include "tests/minigames/paper_flipping/paper_fixture.h"

namespace tenfold {
namespace {

using engine::Quaternion;
using engine::Vector3;
using paper_test::PaperWorld;

// Adds both surfaces, so a paper that sounded on the fold and again on the ground would count 2.
int LandingSounds(const test::TimedSounds& sounds) {
    return sounds.Count("PlayOther PaperPaper") + sounds.Count("PlayOther PaperDirt");
}

TEST(PaperFlip, TheRestingAngleAboutXIsReadTwoSecondsAfterTheRelease) {
    struct Case {
        float degrees;
        bool turned;
    } cases[] = {{84, false}, {90, true}, {96, false}};
    for (auto c : cases) {
        PaperWorld w;
        const Vector3 at = w.ground->transform().position();
        w.ground->PlaceAt(at, Quaternion::Euler(c.degrees, 0, 0));
        // A miss never moves the ground paper, so the read sees the angle it was given.
        w.soldier().Smash(at, {0.1f, 0, 0.1f}, false);
        // The copy in the soldier's hand goes inactive at the release, which is where the two
        // seconds start.
        ASSERT_TRUE(w.StepUntil([&] { return !w.soldier().paper->gameObject().activeSelf(); }, 3));
        const double released = w.now();
        // At 1.95 s nothing may be read yet; the next 0.2 s must bring the result.
        w.world.Step(1.95);
        EXPECT_TRUE(w.flips->results.empty()) << c.degrees;
        ASSERT_TRUE(w.StepToFlips(1, 0.2)) << c.degrees;
        EXPECT_NEAR(w.now() - released, 2.0, 0.05);
        EXPECT_EQ(w.flips->results[0], c.turned) << c.degrees;
        EXPECT_FALSE(w.duel->paperInSmash->gameObject().activeSelf()); // stopped and hidden
        EXPECT_FALSE(w.duel->paperInSmash->isCollide);
    }
}

TEST(PaperFlip, AMissOnThePaperSoundsOnceAndNeverMovesIt) {
    PaperWorld w;
    const Vector3 at = w.ground->transform().position();
    const Quaternion pose = w.ground->transform().rotation();
    w.soldier().Smash(at, {0.05f, 0, 0.05f}, false);
    ASSERT_TRUE(w.StepToFlips(1));
    // It bounced on to the ground after landing: that second touch is silent.
    EXPECT_EQ(LandingSounds(*w.sounds), 1);
    EXPECT_FALSE(w.flips->results[0]);
    EXPECT_EQ(w.ground->transform().position(), at);
    EXPECT_EQ(w.ground->transform().rotation(), pose);
    EXPECT_TRUE(w.ground->Body()->isKinematic);
}

TEST(PaperFlip, AHitThatLandsOnTheGroundStillJoltsThePaperAndTurnsIt) {
    PaperWorld w;
    const Vector3 fold = w.ground->transform().position();
    // Aimed 0.6 to the side of the fold, so the throw is a hit by decision but lands on dirt.
    w.soldier().Smash(fold + Vector3{0.6f, 0, 0}, {}, true);
    ASSERT_TRUE(w.StepUntil([&] { return LandingSounds(*w.sounds) > 0; }, 3));
    EXPECT_EQ(w.sounds->Count("PlayOther PaperDirt"), 1);
    EXPECT_FALSE(w.ground->Body()->isKinematic);
    EXPECT_TRUE(w.StepUntil([&] { return w.ground->transform().position().y > fold.y + 0.1f; }, 0.5));
    ASSERT_TRUE(w.StepToFlips(1));
    EXPECT_TRUE(w.flips->results[0]);
}

TEST(PaperFlip, AThrowerWhoseClipNeverReleasesLetsGoByItself) {
    PaperWorld w;
    w.soldier().GetComponent<engine::anim::Animator>()->SetEnabled(false);
    w.soldier().Smash(w.ground->transform().position(), {0.1f, 0, 0}, false);
    // With the animator off no clip can release the paper, so the fallback must act between 1.4
    // and about 1.7 s.
    w.world.Step(1.4);
    EXPECT_TRUE(w.soldier().paper->gameObject().activeSelf());
    ASSERT_TRUE(w.StepUntil([&] { return !w.soldier().paper->gameObject().activeSelf(); }, 0.3));
    EXPECT_TRUE(engine::Log::RecentContains("the slam never released the paper"));
    EXPECT_TRUE(w.StepToFlips(1, 3));
}

} // namespace
} // namespace tenfold
