/*
 * Checks what happens to hiders when they are caught, punched or boosted. Most tests play through
 * the countdown and stop the seekers, then call Die() or BePunched() themselves, so that no seeker
 * can interfere with the timing.
 */
#include <gtest/gtest.h>

#include "tests/minigames/hide_and_seek/hide_fixture.h"

namespace tenfold {
namespace {

using engine::Vector3;
using hide_test::HideWorld;

TEST(HideHiders, FlashEscapesTheFirstCatchTowardsTheCentreAndTheSecondLoses) {
    // The middle of the map is open, so every jump lands where it aims.
    struct Case {
        Vector3 from;
        float signX, signZ; // which way each axis must jump
    };
    // Each axis jumps towards zero, and a coordinate of exactly 0 counts as needing a positive
    // jump, as x does in the third case.
    for (const Case& c : {Case{{5, 0.1f, 5}, -1, -1}, {{-5, 0.1f, 5}, 1, -1}, {{0, 0.1f, -5}, 1, 1}}) {
        HideWorld w(1);
        w.PlayToStart();
        w.StillSeekers();
        w.Booster(BoosterName::FLASH);
        w.Booster(BoosterName::FLASH); // a second switch-on gives no second escape
        w.player->SetCharacterPosition(c.from);
        w.player->Die();
        EXPECT_FALSE(w.player->isDead);
        EXPECT_FALSE(w.player->haveBoost);
        const Vector3 to = w.player->transform().position();
        // The sign turns a jump in the right direction into a positive length: from x = 5 to x = 2
        // gives -3 * -1 = 3. A jump the wrong way comes out negative and fails the lower limit.
        const float dx = (to.x - c.from.x) * c.signX, dz = (to.z - c.from.z) * c.signZ;
        // Each axis jumps 3 to 5 units, with 0.3 of slack at both ends.
        EXPECT_GE(dx, 3 - 0.3f) << c.from.x;
        EXPECT_LE(dx, 5 + 0.3f) << c.from.x;
        EXPECT_GE(dz, 3 - 0.3f) << c.from.z;
        EXPECT_LE(dz, 5 + 0.3f) << c.from.z;
        w.world.Step(1);
        EXPECT_FALSE(w.manager().gameOver) << "play goes on";
        w.player->Die();
        EXPECT_TRUE(w.player->isDead);
        ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 3));
    }
}

TEST(HideHiders, TheCatchCriesOutOnTheHidersOwnSounds) {
    HideWorld w(1);
    w.PlayToStart();
    w.StillSeekers();
    // Counts the object's sources now playing one of the named clips. The expected 1 means that
    // exactly one cry is heard, whichever it is.
    auto cries = [](engine::Component& c, std::initializer_list<const char*> names) {
        int playing = 0;
        for (auto* source : c.gameObject().GetComponents<engine::audio::AudioSource>())
            for (const char* n : names) playing += source->clipName() == n && source->isPlaying();
        return playing;
    };
    HideAndSeekGameEnemy* bot = w.bots().front();
    bot->Die();
    EXPECT_EQ(cries(*bot, {"botchet1", "botchet2", "botchet3"}), 1);
    w.player->Die();
    EXPECT_EQ(cries(*w.player, {"playerchetdoboss1", "playerchetdoboss2"}), 1);
}

TEST(HideHiders, SpeedBoosterDoublesThePaceOnce) {
    HideWorld w(1);
    // Read before the booster, so that a second switch-on would show up as four times the pace.
    const float pace = w.player->speed;
    w.Booster(BoosterName::SPEED);
    w.Booster(BoosterName::SPEED);
    EXPECT_FLOAT_EQ(w.player->speed, 2 * pace);
}

TEST(HideHiders, APunchedBotIsStunnedTwoSecondsThenWalksToANewPoint) {
    HideWorld w(1);
    w.PlayToStart();
    w.StillSeekers();
    HideAndSeekGameEnemy* bot = w.bots().front();
    bot->BePunched();
    EXPECT_TRUE(bot->isStunned);
    w.world.Step(1.9);
    EXPECT_TRUE(bot->isStunned);
    // Taken at 1.9 s, while the bot is still stunned, so a different destination at 2.1 s must
    // have been chosen after the stun.
    const Vector3 before = bot->Agent()->destination();
    w.world.Step(0.2);
    EXPECT_FALSE(bot->isStunned);
    EXPECT_FALSE(bot->Agent()->isStopped());
    EXPECT_GT(Vector3::Distance(bot->Agent()->destination(), before), 0.01f) << "a new wander point";
}

TEST(HideHiders, ACaughtBotLiesThreeSecondsAndIsCountedAtOnce) {
    HideWorld w(1);
    w.PlayToStart();
    w.StillSeekers();
    HideAndSeekGameEnemy* bot = w.bots().front();
    // A weak reference turns empty when the object is destroyed. The raw bot pointer must not be
    // used after that.
    engine::Weak<engine::GameObject> body = &bot->gameObject();
    bot->Die();
    // Read with no time step after the catch, so the count must drop in Die() itself and not when
    // the body is removed three seconds later.
    EXPECT_EQ(w.Label(hide::PANEL_LEFT), "8");
    EXPECT_FALSE(bot->Agent()->enabled());
    w.world.Step(2.9);
    EXPECT_TRUE(body);
    w.world.Step(0.2);
    EXPECT_FALSE(body);
}

} // namespace
} // namespace tenfold
