/*
 * Drives a ParticleSystem through simulated time and checks its particle count and its playing,
 * emitting and stopped states at chosen moments. The fixture builds one non-looping burst effect
 * that waits for Play; tests adjust its fields, issue a command and then advance the world with
 * Frame or Step before reading the counts. Expected numbers follow from bursts, rate, cycle length
 * and lifetime, so changing a fixture value shifts the arithmetic in several tests.
 */
#include <gtest/gtest.h>

#include "engine/scene/test_world.h"
#include "engine/visual/particle_system.h"

using namespace engine;
using namespace engine::visual;

namespace {
struct Particles : ::testing::Test {
    TestWorld world;
    GameObject* go = nullptr;
    ParticleSystem* fx = nullptr;

    // A muzzle flash: one burst of 10 at the start of a 0.5 s cycle, particles living 1 s.
    void SetUp() override {
        // The component is added and configured within one batch, so its settings are complete
        // before EndBatch; the first test then expects a system that is still stopped.
        world.BeginBatch();
        go = world.CreateObject("bulletParticle");
        fx = go->AddComponent<ParticleSystem>();
        fx->looping = false;
        fx->playOnAwake = false;
        fx->duration = 0.5f;
        fx->rateOverTime = 0;
        fx->bursts = {{0.0f, 10}};
        fx->startLifetime = 1.0f;
        world.EndBatch();
    }
};
} // namespace

TEST_F(Particles, ABurstLivesItsLifetimeAndThenTheSystemStops) {
    EXPECT_TRUE(fx->isStopped());
    fx->Play();
    EXPECT_TRUE(fx->isPlaying());
    world.Frame();
    EXPECT_EQ(fx->particleCount(), 10);
    // Half a second ends the single 0.5 s cycle, but the particles have used only half of their 1
    // s life.
    world.Step(0.5);
    EXPECT_FALSE(fx->isEmitting());
    EXPECT_TRUE(fx->isPlaying()); // its particles still fly
    // Counted from the frame of the burst, 0.5 + 0.49 = 0.99 s is just inside the lifetime; the
    // next 0.02 s crosses it.
    world.Step(0.49);
    EXPECT_EQ(fx->particleCount(), 10);
    world.Step(0.02);
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_TRUE(fx->isStopped());
}

TEST_F(Particles, AFinishedBurstPlaysAgainWhileItsLastParticlesFly) {
    fx->Play();
    // 0.6 s is past the cycle yet within the lifetime, so the second Play adds 10 to the 10 still
    // alive.
    world.Step(0.6);
    fx->Play();
    world.Frame();
    EXPECT_EQ(fx->particleCount(), 20);
    fx->Play(); // emitting: nothing new
    world.Frame();
    EXPECT_EQ(fx->particleCount(), 20);
}

TEST_F(Particles, ALoopingSystemEmitsAtItsRateAndEveryCyclesBursts) {
    fx->looping = true;
    fx->rateOverTime = 10;
    // No particle dies during the test, so the count equals everything emitted: 2 bursts of 10
    // plus 10 per second for 1 s is 30.
    fx->startLifetime = 100;
    fx->Play();
    world.Step(1.0); // two cycles: two bursts and ten from the rate
    EXPECT_EQ(fx->particleCount(), 30);
    world.Frame(); // the third cycle opens with its burst
    EXPECT_EQ(fx->particleCount(), 40);
}

TEST_F(Particles, StopLetsParticlesDieButStopAndClearRemovesThem) {
    fx->looping = true;
    fx->Play();
    world.Frame();
    fx->Stop();
    // Between Stop and the last particle's death the system is neither playing nor stopped.
    EXPECT_FALSE(fx->isPlaying());
    EXPECT_FALSE(fx->isStopped());
    world.Step(1.0);
    EXPECT_EQ(fx->particleCount(), 0);
    fx->Play();
    world.Frame();
    fx->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(fx->isStopped());
}

TEST_F(Particles, PauseHoldsEverythingAndPlayResumes) {
    fx->Play();
    world.Frame();
    const Vector3 at = fx->particles().front().position;
    fx->Pause();
    // 3 s would outlast both the cycle and the lifetime if time still ran for the paused system.
    world.Step(3.0);
    EXPECT_EQ(fx->particleCount(), 10);
    EXPECT_EQ(fx->particles().front().position, at);
    fx->Play();
    world.Step(1.0);
    EXPECT_EQ(fx->particleCount(), 0);
}

TEST_F(Particles, PlayOnAwakeStartsAfreshEachTimeTheObjectIsEnabled) {
    GameObject* blood = world.CreateObject("particleBlood");
    // Deactivated before the component is added, so the burst settings are in place when the
    // object is first enabled.
    blood->SetActive(false);
    auto* splash = blood->AddComponent<ParticleSystem>();
    splash->rateOverTime = 0;
    splash->bursts = {{0.0f, 5}};
    blood->SetActive(true);
    world.Frame();
    EXPECT_EQ(splash->particleCount(), 5);
    blood->SetActive(false);
    world.Step(1.0); // frozen while inactive
    EXPECT_EQ(splash->particleCount(), 5);
    blood->SetActive(true);
    world.Frame();
    // 5 and not 10: the new burst does not come on top of the particles held while inactive.
    EXPECT_EQ(splash->particleCount(), 5);
    EXPECT_LT(splash->time(), 0.1f);
}

TEST_F(Particles, PlayReachesChildSystemsAndTheCapHolds) {
    GameObject* child = world.CreateObject("confettiBlast2", go);
    auto* second = child->AddComponent<ParticleSystem>();
    second->playOnAwake = false;
    second->maxParticles = 3;
    second->rateOverTime = 0;
    second->bursts = {{0.0f, 10}};
    fx->Play();
    world.Frame();
    EXPECT_EQ(second->particleCount(), 3);
    fx->Play(false);
    EXPECT_TRUE(second->isPlaying());
    // Clear on the parent, called without arguments, empties the child system too.
    fx->Clear();
    EXPECT_EQ(second->particleCount(), 0);
}

TEST_F(Particles, ParticlesLeaveAlongTheTransformsForwardInWorldSpace) {
    fx->simulationSpace = SimulationSpace::World;
    fx->coneAngle = 0;
    fx->startSpeed = 2;
    go->transform().SetPosition({5, 0, 0});
    go->transform().SetEulerAngles({-90, 0, 0}); // forward turned to point up
    fx->Play();
    world.Step(0.5);
    // An empty list would let the loop below pass without checking anything, so the count is
    // asserted first.
    ASSERT_EQ(fx->particleCount(), 10);
    for (const auto& p : fx->particles()) {
        EXPECT_NEAR(p.position.x, 5.0f, 1e-4f);
        EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
        EXPECT_NEAR(p.position.y, p.age * 2.0f, 1e-4f); // up, at the start speed, since birth
    }
}

TEST_F(Particles, EffectsLeaveTheGamesRandomDrawsAlone) {
    // Two worlds with the same seed give the same draws, so the final comparison fails if the
    // effect in one of them took a number from the game's generator.
    TestWorld a(7), b(7);
    auto* fxA = a.CreateObject("fx")->AddComponent<ParticleSystem>();
    fxA->Play();
    a.Step(1.0);
    EXPECT_GT(fxA->particleCount(), 0);
    EXPECT_EQ(a.random.Next32(), b.random.Next32());
}
