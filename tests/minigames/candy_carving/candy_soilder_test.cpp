/*
 * Tests the rules of candy carving through simulated finger presses and drags, with the guard
 * object holding the countdown and the pieces. A press or drag over a fragment breaks it off,
 * while touching the shape loses the game after a fixed delay. Clearing all the fragments wins.
 * Most tests first play on until the countdown runs, then act and step the clock. Broken fragments
 * leave the parent piece, so tests that need them later collect the list beforehand.
 */
#include <gtest/gtest.h>

#include "boosters/booster_name.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_query.h"
#include "engine/visual/renderer.h"
#include "tests/minigames/candy_carving/candy_fixture.h"

namespace tenfold {
namespace {

using candy_test::CandyWorld;

TEST(CandySoilder, TheCountdownComesFromTheFirstTableThenTheSecondAtRandom) {
    const struct {
        int level;
        int seconds;
    } first[] = {{0, 40}, {1, 35}, {2, 30}, {5, 30}};
    // Each row builds its own world, which is gone again at the end of the statement, so no
    // countdown carries over to the next.
    for (auto c : first) EXPECT_EQ(CandyWorld(c.level).guard->timer, c.seconds) << c.level;
    // Past the last shape: a random saved shape, so the first table again, indexed by it.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        CandyWorld w(9, seed);
        // The saved counter is read after the world is built, because building it replaces the 9
        // with a random shape from 0 to 5.
        const int saved = Prefs::SAVELEVELCANDY();
        EXPECT_GE(saved, 0);
        EXPECT_LT(saved, 6);
        EXPECT_EQ(w.guard->shapeIndex(), saved);
    }
    CandyWorld tampered(-3);
    EXPECT_GE(Prefs::SAVELEVELCANDY(), 0) << "a negative counter is out of range too";
}

TEST(CandySoilder, AFreshLevelShowsFortySecondsUntilTheFirstTickAndTurnsRedAtTen) {
    CandyWorld w;
    EXPECT_EQ(w.guard->timerText->text(), "00:40");
    w.PlayToCarving();
    EXPECT_EQ(w.guard->timerText->text(), "00:40");
    EXPECT_TRUE(w.Visible("objTime"));
    w.world.Step(1.0);
    EXPECT_EQ(w.guard->timerText->text(), "00:39");
    // Together with the first second this makes 29.5 s, so 29 ticks have passed and 40 - 29 = 11
    // is shown. The extra half second keeps the checks away from the moment of a tick.
    w.world.Step(28.5);
    EXPECT_EQ(w.guard->timerText->text(), "00:11");
    EXPECT_NE(w.guard->timerText->color(), (engine::Color{1, 0, 0, 1}));
    w.world.Step(1.0);
    EXPECT_EQ(w.guard->timerText->text(), "00:10");
    // At 30.5 s the clock reaches 10, which turns the text red. It was still another colour at 11.
    EXPECT_EQ(w.guard->timerText->color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(w.sounds->Count("PlayOther AboutToLose"), 1);
}

TEST(CandySoilder, ExtraTimeBoughtBeforePlayShowsOneThirtyNineAtTheFirstTick) {
    CandyWorld w;
    w.Booster(BoosterName::EXTRATIME);
    w.PlayToCarving();
    w.world.Step(1.0);
    // The first shape's 40 seconds and a bought minute make 100, and the first tick leaves 99,
    // shown as 01:39.
    EXPECT_EQ(w.guard->timerText->text(), "01:39");
}

TEST(CandySoilder, AHeldFingerBreaksTheFragmentUnderItAndADragOnePerFrame) {
    CandyWorld w;
    w.PlayToCarving();
    auto fragments = w.Fragments();
    const int before = static_cast<int>(fragments.size());
    const float sheetY = fragments[0]->transform().position().y;
    w.Press(*fragments[0]);
    EXPECT_TRUE(fragments[0]->CompareTag("Untagged"));
    // Once it is no longer kinematic and has no parent, the fragment is free to fall, which the
    // height check below confirms.
    EXPECT_FALSE(fragments[0]->GetComponent<engine::physics::Rigidbody>()->isKinematic);
    EXPECT_EQ(fragments[0]->transform().parent(), nullptr);
    w.DragTo(*fragments[1]);
    w.DragTo(*fragments[2]);
    // One press and two drags break three fragments, one in each frame.
    EXPECT_EQ(w.guard->piece->transform().childCount(), static_cast<std::size_t>(before - 3));
    w.world.Step(1.0);
    EXPECT_LT(fragments[0]->transform().position().y, sheetY - 0.1f) << "a broken fragment drops";
    EXPECT_FALSE(w.manager().gameOver);
}

TEST(CandySoilder, APressThatStartsOverAButtonNeverCarves) {
    CandyWorld w;
    w.PlayToCarving();
    const std::size_t before = w.guard->piece->transform().childCount();
    const auto button = engine::ui::CenterOf(w.world, "BoosterUI/main/LICK");
    ASSERT_TRUE(button);
    w.input().InjectPointerDown(w.input().CanvasToScreen(*button));
    w.world.Frame();
    // The finger slides from the button onto a fragment without being lifted. What counts is where
    // the press began, so nothing breaks.
    w.DragTo(*w.Fragments()[0]);
    w.world.Frames(3);
    EXPECT_EQ(w.guard->piece->transform().childCount(), before);
}

TEST(CandySoilder, TouchingTheShapeCracksItTheGuardShootsAfterTwoSecondsAndTheLoseScreenAfterThreeAndAHalf) {
    CandyWorld w;
    w.PlayToCarving();
    engine::GameObject* shape = w.ShapePiece();
    w.Press(*shape);
    const double touched = w.now();
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_TRUE(shape->CompareTag("Untagged"));
    ASSERT_TRUE(w.StepUntil([&] { return w.sounds->Count("PlayOther GunShoot") > 0; }, 3));
    // Both delays are measured from the touch: the shot after 2 s and the lose screen 1.5 s after
    // that.
    EXPECT_NEAR(w.now() - touched, 2.0, 0.05);
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 3));
    EXPECT_NEAR(w.now() - touched, 3.5, 0.05);
    EXPECT_FALSE(w.Won());
}

TEST(CandySoilder, WithTheLickOneTouchBreaksEveryFragmentWithinTwoTenths) {
    CandyWorld w;
    w.Booster(BoosterName::LICK);
    w.PlayToCarving();
    // The booster works only once the licking is complete, so the touch has to wait for it.
    ASSERT_TRUE(w.StepUntil([&] { return w.guard->completeLick; }, 20));
    auto fragments = w.Fragments();
    EXPECT_EQ(fragments[0]->GetComponent<engine::visual::Renderer>()->sharedMaterial(),
              w.guard->lickedMaterial);
    // The centre is stored before the press, since the fragment is loose and may move afterwards.
    const engine::Vector3 at = fragments[5]->transform().position();
    w.Press(*fragments[5]);
    // Every block the 0.2 reach touches breaks; one whose nearest edge is farther stays.
    int broken = 0;
    for (auto* f : fragments) {
        const float d = (f->transform().position() - at).Magnitude();
        const bool off = f->CompareTag("Untagged");
        broken += off;
        if (d <= 0.2f) {
            EXPECT_TRUE(off) << d;
        } else if (d > 0.2f + 0.15f) {
            // Distances run between centres, but the reach also breaks a block it only touches at
            // the edge. Up to 0.2 a block must break and beyond 0.35 it must stay. In between,
            // either is accepted.
            EXPECT_FALSE(off) << d;
        }
    }
    EXPECT_GT(broken, 1);
}

TEST(CandySoilder, ClearingEveryFragmentWinsOnceAndTheCountdownStops) {
    CandyWorld w;
    w.PlayToCarving();
    auto fragments = w.Fragments();
    w.Press(*fragments[0]);
    for (std::size_t i = 1; i < fragments.size(); ++i) w.DragTo(*fragments[i]);
    w.world.Frame();
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_FALSE(w.guard->timerText->enabled());
    ASSERT_TRUE(w.StepUntil([&] { return w.Won(); }, 6));
    const std::string shown = w.guard->timerText->text();
    w.world.Step(3.0);
    // The text is compared with what it read when the win screen appeared, so a countdown still
    // running would show up after three seconds.
    EXPECT_EQ(w.guard->timerText->text(), shown);
    EXPECT_FALSE(w.Lost());
    EXPECT_EQ(Prefs::SAVELEVELCANDY(), 1);
}

TEST(CandySoilder, TheLastFragmentAndTheLastSecondInOneFrameDecideOnce) {
    CandyWorld w;
    w.PlayToCarving();
    auto fragments = w.Fragments();
    w.Press(*fragments[0]);
    // The loop stops one short, so the last fragment is still in place when the clock is set to
    // its final second.
    for (std::size_t i = 1; i + 1 < fragments.size(); ++i) w.DragTo(*fragments[i]);
    w.guard->timer = 1;
    // The countdown's next tick and the last fragment land in the same frame.
    w.StepUntil([&] { return w.guard->timer == 0 || w.manager().gameOver; }, 1.5);
    w.DragTo(*fragments.back());
    w.world.Step(6.0);
    // Either result is accepted, but exactly one of them. Six seconds leave time for the delayed
    // lose screen to appear as well if both had been triggered.
    EXPECT_NE(w.Won(), w.Lost());
}

} // namespace
} // namespace tenfold
