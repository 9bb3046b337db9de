/*
 * Checks that an AudioEntity starts, pauses and stops its sources by clip name. Source adds a
 * child AudioSource and lists it in audioSources, and the tests then read the state of those
 * sources after each call.
 */
#include <gtest/gtest.h>

#include "audio/sound_recipes.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/test_world.h"
#include "fighters/audio_entity.h"

namespace tenfold {
namespace {

struct Bank : ::testing::Test {
    engine::TestWorld world;
    AudioEntity* bank = world.CreateObject("Fighter")->AddComponent<AudioEntity>();

    Bank() { RegisterSoundRecipes(world); }

    engine::audio::AudioSource* Source(const char* clip) {
        auto* source =
            world.CreateObject(clip, &bank->gameObject())->AddComponent<engine::audio::AudioSource>();
        source->SetClip(clip);
        // The bank is given its sources explicitly through this list; the same clip may appear in
        // it more than once.
        bank->audioSources.emplace_back(source);
        return source;
    }
};

TEST_F(Bank, PlayingAClipNameStartsEverySourceOfThatClipOnly) {
    auto* run1 = Source(AudioEntityName::RUN);
    auto* run2 = Source(AudioEntityName::RUN);
    auto* punch = Source(AudioEntityName::PUNCH);
    bank->PlaySound("Running");
    EXPECT_TRUE(run1->isPlaying());
    EXPECT_TRUE(run2->isPlaying());
    EXPECT_FALSE(punch->isPlaying());
    bank->PlaySound("running"); // names are exact
    bank->PlaySound("nothing");
    EXPECT_FALSE(punch->isPlaying());
}

TEST_F(Bank, StoppingAClipPausesItInPlaceAndStoppingAllRewinds) {
    auto* run = Source(AudioEntityName::RUN);
    bank->PlaySound(AudioEntityName::RUN);
    // Moves the play position off zero, so that a resume can be told from a fresh start.
    world.Step(0.2);
    bank->StopSound(AudioEntityName::RUN);
    EXPECT_TRUE(run->isPaused());
    const double at = run->time();
    EXPECT_GT(at, 0.0);
    bank->PlaySound(AudioEntityName::RUN); // resumes where it paused
    EXPECT_TRUE(run->isPlaying());
    EXPECT_NEAR(run->time(), at, 1e-6);
    bank->StopAllSound();
    // Neither playing nor paused: unlike StopSound, this leaves nothing to resume.
    EXPECT_FALSE(run->isPlaying());
    EXPECT_FALSE(run->isPaused());
}

} // namespace
} // namespace tenfold
