#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "fighters/bomb_game_particle.h"
#include "shell/falling_body.h"
#include "shell/hit_feedback.h"
#include "tests/minigames/bomb_tag/bomb_tag_fixture.h"

namespace tenfold {
namespace {

using bombtag_test::BombTagWorld;

int PlayingLayers(engine::World& world) {
    BombGameParticle* blast = BombGameParticle::Find(world);
    if (!blast || !blast->explosion) return 0;
    int playing = 0;
    for (auto* layer :
         blast->explosion->gameObject().GetComponentsInChildren<engine::visual::ParticleSystem>())
        playing += layer->particleCount() > 0;
    return playing;
}

// The blast shows in layers; the player feels it each time; a body falls only when the
// death is for good, since the extra life brings the figure back.
TEST(BombBlast, APlayerBlownUpFlashesAndShakesAndFallsOnlyWhenNoExtraLifeRemains) {
    BombTagWorld w(1);
    w.Booster(BoosterName::REVIVE);
    w.PlayToStart();
    w.FreezeBots();
    w.KeepPlayerSafe();
    w.world.Step(1.1);
    w.KeepPlayerSafe();
    engine::GameObject* figure = &w.player->transform().Find("Model")->gameObject();

    w.Explode(*w.player);
    HitFeedback& feedback = HitFeedback::Of(w.world);
    EXPECT_TRUE(feedback.flash->gameObject().activeInHierarchy());
    EXPECT_TRUE(feedback.isShaking());
    EXPECT_EQ(FallingBody::CountIn(w.world), 0);
    EXPECT_TRUE(figure->activeSelf());
    w.world.Step(0.1);
    EXPECT_GE(PlayingLayers(w.world), 5); // flash, core, fireball, sparks, smoke over the outer fire

    ASSERT_TRUE(w.StepUntil([&] { return !w.player->isDead; }, 3));
    w.KeepPlayerSafe();
    w.Explode(*w.player);
    EXPECT_TRUE(feedback.isShaking());
    EXPECT_EQ(FallingBody::CountIn(w.world), 1);
    EXPECT_FALSE(figure->activeSelf());
    ASSERT_TRUE(w.StepUntil([&] { return w.Lost(); }, 4)); // lost as before
}

} // namespace
} // namespace tenfold
