/*
 * Checks two effect components: one turns a blood splash to a random direction, the other shows an
 * explosion at a given place. Their particle systems have playOnAwake off, so a playing effect was
 * started by the component itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "fighters/bomb_game_particle.h"
#include "fighters/survival_game_entity_particle.h"

namespace tenfold {
namespace {

TEST(SurvivalGameEntityParticle, TheSplashTurnsToTwoDrawsWithinTheAnglesXFirst) {
    engine::TestWorld world(42);
    // A second generator with the world's seed predicts its draws; this holds only while nothing
    // else draws from the world's generator.
    engine::Random expected(42);
    auto* particles = world.CreateObject("Fighter")->AddComponent<SurvivalGameEntityParticle>();
    auto* splash = world.CreateObject("Splash")->AddComponent<engine::visual::ParticleSystem>();
    splash->playOnAwake = false;
    particles->bloodSplashEffect = splash;
    particles->minAngel = -30;
    particles->maxAngel = 10;
    for (int i = 0; i < 5; ++i) {
        particles->RandomBloodSplashDirection();
        // Drawn in separate statements because C++ leaves the evaluation order of function
        // arguments open, and x must come first.
        const float x = expected.Range(-30.0f, 10.0f);
        const float y = expected.Range(-30.0f, 10.0f);
        const engine::Quaternion want = engine::Quaternion::Euler(x, y, 0);
        EXPECT_NEAR(engine::Quaternion::Angle(splash->transform().rotation(), want), 0.0f, 0.05f);
    }
    particles->PlayBloodEffect(false);
    EXPECT_TRUE(splash->isPlaying());
}

TEST(BombGameParticle, IsNeverMadeOnDemandAndShowsTheExplosionWhereAsked) {
    engine::TestWorld world;
    EXPECT_EQ(BombGameParticle::Find(world), nullptr);
    // Shows that the failed Find did not leave a new object behind.
    EXPECT_EQ(world.FindObjectOfType<BombGameParticle>(true), nullptr);

    auto* blast = world.CreateObject("BombGameParticle")->AddComponent<BombGameParticle>();
    blast->Explosion({1, 0, 1}); // nothing to show yet: no failure
    auto* effect = world.CreateObject("Explosion")->AddComponent<engine::visual::ParticleSystem>();
    effect->playOnAwake = false;
    // Starts inactive, so Explosion has to activate the object as well as move and play it.
    effect->gameObject().SetActive(false);
    blast->explosion = effect;
    ASSERT_EQ(BombGameParticle::Find(world), blast);
    blast->Explosion({4, 0, -2});
    EXPECT_TRUE(effect->gameObject().activeSelf());
    EXPECT_EQ(effect->transform().position(), (engine::Vector3{4, 0, -2}));
    EXPECT_TRUE(effect->isPlaying());
}

} // namespace
} // namespace tenfold
