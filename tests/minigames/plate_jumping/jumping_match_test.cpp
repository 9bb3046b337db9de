/*
 * Checks the course of a plate jumping match: the crowd at the start, the timetable of a round,
 * the show booster, and who is told of victory or defeat. The tests drive the fixture's clock and
 * sample just before and just after each expected moment, so a shifted delay fails on one side or
 * the other. The ending tests also look at the saved level and the analytics, which must agree
 * with the notice heard.
 */
#include <gtest/gtest.h>

#include "tests/minigames/plate_jumping/jumping_fixture.h"

namespace tenfold {
namespace {

using jumping_test::JumpingWorld;

TEST(JumpingMatch, TheCrowdStandsOnThePlatesAndTheLabelCountsEveryJumperMade) {
    // Thirteen means twelve bots and the player. At least one of the twelve seeds must reach it,
    // so a match that lost a bot on every seed would fail even though eleven bots are accepted for
    // a single seed.
    bool sawThirteen = false;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        JumpingWorld w(1, seed);
        w.Play();
        const auto bots = w.Bots();
        ASSERT_GE(bots.size(), 11u);
        // The player's reserved slot may cost a bot; the label counts what stands there.
        EXPECT_EQ(w.Label(jumping::ENEMY_LEFT_TEXT), std::to_string(bots.size() + 1));
        sawThirteen = sawThirteen || w.Label(jumping::ENEMY_LEFT_TEXT) == "13";
        EXPECT_FALSE(w.Visible(jumping::ENEMY_LEFT_TEXT)) << "the labels wait for play";
        for (JumpingGameEnemy* bot : bots) {
            EXPECT_TRUE(bot->readyState);
            EXPECT_NEAR(bot->transform().position().y, 0, 0.05f);
        }
        w.StepUntil([&] { return !w.match->readyState; }, 6);
        EXPECT_TRUE(w.Visible(jumping::ENEMY_LEFT_TEXT));
        EXPECT_EQ(w.Label(jumping::ROUND_TEXT), "ROUND: 1");
    }
    EXPECT_TRUE(sawThirteen);
}

TEST(JumpingMatch, FlashesShrinkEachRoundAndTheWrongPlatesVanishAtTheResult) {
    JumpingWorld w(1);
    w.PlayToRounds();
    w.HoldEverybody();
    const double start = w.now();
    w.world.Step(0.1);
    EXPECT_EQ(w.ShownPictures(), 9);
    // The clock is now at 2.1 s: the pictures show from 0 to 2, 4 to 6 and 8 to 10, with blanks
    // between, and the result comes at 12.
    w.world.Step(2.0); // the blank after the first flash
    EXPECT_EQ(w.ShownPictures(), 0);
    w.StepUntil([&] { return w.match->screenControllers[0]->spriteRendererParent->activeSelf(); }, 13);
    EXPECT_NEAR(w.now() - start, 12.0, 0.05) << "three flashes of 2 s with 2 s gaps";
    // The wrong plates go 5 s after the result appears, so this looks 0.1 s past that, at about
    // 17.1 s.
    w.world.Step(5.1);
    int standing = 0;
    for (auto& plate : w.plates->plates) {
        const bool up = plate->gameObject().activeSelf();
        standing += up;
        EXPECT_EQ(up, plate->GetIntValue() == w.match->result);
    }
    EXPECT_GE(standing, 1);
    EXPECT_LE(standing, 3);
    w.StepUntil([&] { return w.Label(jumping::ROUND_TEXT) == "ROUND: 2"; }, 7);
    // The whole round is 12 s of flashes, 5 s of result and 6 s more before the label changes, 23
    // s in all.
    EXPECT_NEAR(w.now() - start, 23.0, 0.05);
    w.world.Step(0.1);
    EXPECT_EQ(w.ShownPictures(), 7);
}

TEST(JumpingMatch, TheShowBoosterShowsEveryPictureForTenSecondsThenEveryPlateAtEachFlash) {
    JumpingWorld w(5);
    w.Booster(BoosterName::SHOW); // bought before play
    w.PlayToRounds();
    w.HoldEverybody();
    const double start = w.now();
    // Level 5 has a 5 by 5 grid, hence 25 pictures. The samples at 9.9 s and 10.1 s lie on either
    // side of the ten seconds.
    w.world.Step(9.9);
    EXPECT_EQ(w.ShownPictures(), 25);
    w.world.Step(0.2);
    EXPECT_EQ(w.ShownPictures(), 0);
    // An early win or loss also ends the wait, so the assertion below fails at once rather than
    // after 30 s.
    w.StepUntil([&] { return w.Label(jumping::ROUND_TEXT) == "ROUND: 2" || w.Won() || w.Lost(); }, 30);
    ASSERT_EQ(w.Label(jumping::ROUND_TEXT), "ROUND: 2");
    EXPECT_NEAR(w.now() - start, 12 + 5 + 3 + 3, 0.05);
    w.world.Step(0.1);
    EXPECT_EQ(w.ShownPictures(), 25);
}

TEST(JumpingMatch, WhenTheLastBotFallsVictoryComesOneSecondLaterAndTheRoundsStop) {
    JumpingWorld w(1);
    w.PlayToRounds();
    w.world.Step(3);
    for (JumpingGameEnemy* bot : w.Bots()) bot->Die();
    EXPECT_EQ(w.Label(jumping::ENEMY_LEFT_TEXT), "1");
    // The two steps read the notices at 0.98 s and 1.02 s after the last death, on either side of
    // the one-second delay.
    w.world.Step(0.98);
    EXPECT_TRUE(w.notices.empty());
    w.world.Step(0.04);
    ASSERT_EQ(w.notices, std::vector<std::string>{"Victory"});
    EXPECT_TRUE(w.manager().gameOver);
    EXPECT_TRUE(w.player->isVictory);
    // A round lasts 23 s, so 40 s would be long enough for round two to show if the rounds had not
    // stopped.
    w.world.Step(40);
    EXPECT_EQ(w.Label(jumping::ROUND_TEXT), "ROUND: 1") << "no later round";
    EXPECT_TRUE(w.Won());
    EXPECT_EQ(w.notices.size(), 1u);
    EXPECT_EQ(w.sounds->Count("PlayOther WinConditions"), 1);
    EXPECT_EQ(Prefs::SAVELEVELJUMPING(), 2);
    EXPECT_EQ(w.services.analytics().Count("WIN_LEVEL_001_HIDE"), 1);
}

TEST(JumpingMatch, APlayerStillFallingWhenTheRoundsEndGetsNoVictory) {
    JumpingWorld w(1);
    w.match->numberRounds = 1;
    w.PlayToRounds();
    w.HoldEverybody(); // so that the one round (23 s as the last) decides
    w.world.Step(22.4);
    // On the level 1 grid the outermost plate centres are 7.5 from the origin, so x = 40 is far
    // from any plate. The player is moved while still held and released afterwards, so the fall
    // starts there.
    w.player->SetCharacterPosition({40, 0, 0}); // off the grid, 0.6 s before the end
    w.player->SetReadyState(false);
    // This reaches 23.2 s, past the end of the only round, while the player has fallen but is not
    // yet dead. GameOver must wait for the death itself.
    w.world.Step(0.8);
    EXPECT_TRUE(w.player->falled);
    EXPECT_FALSE(w.player->isDead);
    EXPECT_TRUE(w.notices.empty()) << "the rounds ended without a victory";
    w.StepUntil([&] { return w.player->isDead; }, 3);
    EXPECT_EQ(w.notices, std::vector<std::string>{"GameOver"});
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 3));
    EXPECT_EQ(Prefs::SAVELEVELJUMPING(), 1);
    EXPECT_EQ(w.services.analytics().Count("LOSE_LEVEL_001_HIDE"), 1);
}

TEST(JumpingMatch, APlayerAlreadyFallingWhenTheLastBotFallsGetsNoVictory) {
    JumpingWorld w(1);
    w.PlayToRounds();
    w.player->SetCharacterPosition({40, 0, 0});
    // The fall has to be under way before the bots die, since the test is about a player who is
    // `falled` but not `isDead` at that moment.
    w.world.Step(0.2);
    ASSERT_TRUE(w.player->falled);
    for (JumpingGameEnemy* bot : w.Bots()) bot->Die();
    // Runs past the one-second delay after which a standing player would have got the Victory
    // notice.
    w.world.Step(1.1);
    EXPECT_FALSE(w.player->isDead);
    EXPECT_TRUE(w.notices.empty());
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 5));
    EXPECT_EQ(w.notices, std::vector<std::string>{"GameOver"});
}

} // namespace
} // namespace tenfold
