/*
 * Checks the sound clips synthesized from a table of recipes and the AudioClips collection that
 * hands them out by name. A clip states its length up front but computes its samples when they are
 * first read, once, whichever thread asks. The collection builds clips from registered recipes,
 * keeps the first recipe of a name, and lets a clip added directly take the place of a generated
 * one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

#include "engine/audio/audio_clips.h"
#include "engine/core/log.h"
#include "test_recipes.h"

using namespace engine;
using namespace engine::audio;

TEST(AudioClips, EveryVoicingIsDeterministicAudibleAndInRange) {
    for (const ClipRecipe& recipe : TEST_RECIPES) {
        ClipPtr a = Synthesize(recipe), b = Synthesize(recipe);
        ASSERT_TRUE(a) << recipe.name;
        EXPECT_EQ(a->name(), recipe.name);
        // Compares the samples exactly, so a voicing may not depend on a clock or on an unseeded
        // random source.
        EXPECT_EQ(a->samples(), b->samples()) << recipe.name;
        EXPECT_EQ(a->sampleRate(), 44100) << recipe.name;
        // One sample lasts about 0.00002 s at this rate, so the tolerance leaves room for rounding
        // to whole samples.
        EXPECT_NEAR(a->length(), recipe.seconds, 1e-4) << recipe.name;
        float peak = 0;
        for (float s : a->samples()) {
            // Must come before the peak: std::max(peak, s) keeps the old peak when s is NaN, which
            // would hide a broken sample.
            ASSERT_TRUE(std::isfinite(s)) << recipe.name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f) << recipe.name << " is silent";
        EXPECT_LE(peak, 1.0f) << recipe.name;
    }
}

// Generated clips render when first read, which may be on a sound device's thread.
TEST(AudioClips, ARenderedClipKnowsItsLengthAtOnceAndRendersOnceWhoeverReadsFirst) {
    // Atomic because any of the four reader threads may be the one that renders.
    std::atomic<int> renders = 0;
    // The buffer arrives already sized to 4410 samples; the callback fills it and does not grow
    // it.
    auto clip = std::make_shared<const AudioClip>("Counted", 4410, [&renders](std::vector<float>& out) {
        ++renders;
        std::fill(out.begin(), out.end(), 0.25f);
    });
    EXPECT_EQ(clip->sampleCount(), 4410u);
    EXPECT_NEAR(clip->length(), 0.1, 1e-9);
    // Asking for the count and the length must not have started the rendering.
    EXPECT_EQ(renders, 0);
    std::vector<std::thread> readers;
    for (int i = 0; i < 4; ++i) readers.emplace_back([&clip] { EXPECT_EQ(clip->samples().size(), 4410u); });
    for (auto& t : readers) t.join();
    EXPECT_EQ(renders, 1);
    EXPECT_EQ(clip->samples().back(), 0.25f);
}

TEST(AudioClips, OnlyRegisteredNamesAreGeneratedAndMusicBedsLoopWithoutAClick) {
    AudioClips clips;
    EXPECT_EQ(clips.Get("Beep"), nullptr) << "no recipes, no clips";
    EXPECT_FALSE(clips.Has("Beep"));
    clips.AddRecipes(TEST_RECIPES);
    for (const ClipRecipe& recipe : TEST_RECIPES) EXPECT_TRUE(clips.Get(recipe.name)) << recipe.name;
    // Compares pointers, so both calls must return the same clip object and not two equal ones.
    EXPECT_EQ(clips.Get("Beep"), clips.Get("Beep")) << "made once";
    EXPECT_EQ(clips.Get("NoSuchSound"), nullptr);
    EXPECT_EQ(clips.GeneratedNames().size(), std::size(TEST_RECIPES));
    EXPECT_EQ(clips.GeneratedNames().front(), "Beep");
    EXPECT_TRUE(clips.IsMusic("Bed"));
    EXPECT_FALSE(clips.IsMusic("Burst"));
    EXPECT_FALSE(clips.IsMusic("NoSuchSound"));
    for (std::string_view name : clips.GeneratedNames()) {
        if (!clips.IsMusic(name)) continue;
        ClipPtr bed = clips.Get(name);
        // When the bed loops, its last sample is followed by its first; a large jump between the
        // two would be heard as a click.
        EXPECT_LT(std::fabs(bed->samples().front() - bed->samples().back()), 0.02f) << name;
    }
}

TEST(AudioClips, ASecondRecipeOfAKnownNameIsIgnoredWithAWarning) {
    AudioClips clips;
    clips.AddRecipes(TEST_RECIPES);
    // A copy, so the later comparison is against the old samples and not against the clip itself.
    const std::vector<float> before = clips.Get("Beep")->samples();
    const ClipRecipe longer[] = {{"Beep", Voicing::Tone, 1.0f, 440, 0, 0.6f},
                                 {"Extra", Voicing::Tone, 0.1f, 440, 0, 0.6f}};
    Log::ClearRecent();
    clips.AddRecipes(longer);
    EXPECT_TRUE(Log::RecentContains("a second recipe for \"Beep\" is ignored"));
    EXPECT_EQ(clips.Get("Beep")->samples(), before);
    EXPECT_TRUE(clips.Has("Extra")) << "the rest of the table still counts";
    // The table grows by one, because only "Extra" is new.
    EXPECT_EQ(clips.GeneratedNames().size(), std::size(TEST_RECIPES) + 1);
}

TEST(AudioClips, AnAddedClipReplacesTheGeneratedOneAndInt16SamplesConvert) {
    AudioClips clips;
    clips.AddRecipes(TEST_RECIPES);
    const std::int16_t pcm[] = {0, 16384, -32768, 32767};
    clips.Add(AudioClip::FromInt16("Burst", pcm));
    ClipPtr loaded = clips.Get("Burst");
    ASSERT_EQ(loaded->sampleCount(), 4u);
    // Samples are scaled by 1/32768: 16384 becomes 0.5 and -32768 becomes -1. Floats hold both
    // results exactly, so they can be compared with ==.
    EXPECT_EQ(loaded->samples()[1], 0.5f);
    EXPECT_EQ(loaded->samples()[2], -1.0f);
    EXPECT_TRUE(clips.Has("Sweep"));
    EXPECT_FALSE(clips.Has("Nothing"));
}
