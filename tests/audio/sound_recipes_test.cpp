/*
 * Checks the synthesized sounds by their samples: each recipe must give the same audible, in-range
 * result on every run, and each name the game plays must find a clip once the recipes are
 * registered in a world. Music beds must also end close to where they begin, because a loop jumps
 * from the last sample straight to the first.
 */
#include "audio/sound_recipes.h"

#include <gtest/gtest.h>

#include <cmath>

#include "audio/audio_manager_builder.h"
#include "engine/audio/audio_system.h"
#include "engine/scene/test_world.h"

using namespace tenfold;
using namespace engine::audio;

TEST(SoundRecipes, EveryRecipeIsDeterministicAudibleAndInRange) {
    for (const ClipRecipe& recipe : SoundRecipes()) {
        // Rendered twice and compared sample by sample, so noise drawn from an unseeded source
        // would fail.
        ClipPtr a = Synthesize(recipe), b = Synthesize(recipe);
        ASSERT_TRUE(a) << recipe.name;
        EXPECT_EQ(a->samples(), b->samples()) << recipe.name;
        EXPECT_GT(a->length(), 0.04) << recipe.name;
        float peak = 0;
        for (float s : a->samples()) {
            // Needed before the peak is taken: a comparison with NaN is false, so std::max would
            // keep the old peak and a broken sample would pass unseen.
            ASSERT_TRUE(std::isfinite(s)) << recipe.name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f) << recipe.name << " is silent";
        EXPECT_LE(peak, 1.0f) << recipe.name;
    }
}

TEST(SoundRecipes, EverySoundTheGamePlaysHasAClipAndMusicBedsLoopWithoutAClick) {
    // Written out by hand instead of read from the table, so a name that vanishes from the table
    // is still looked for.
    const char* gameSounds[] = {
        "Running",          "GunShoot",      "WinGame",       "LoseGame",  "WinConditions", "AboutToLose",
        "HitBuyBullets",    "Spin",          "CollectSpin",   "CountDown", "SoundMap1",     "SoundMap3",
        "BrokenGlass",      "GreenLight",    "RedLight",      "Punch",     "Bound",         "Land",
        "FireworkConfetti", "ShootingKnife", "KnifeHit",      "Firework",  "MarbleThrow",   "MarbleLanding",
        "MarbleInHole",     "RewardDaily",   "RewardDailyx2", "Slap",      "PaperDirt",     "PaperPaper",
        "PaperCorner",      "Clock",         "BG_Complete",   "riseText",  "Swoosh",        "Click",
        "BG_Home",          "BG_Win",        "BG_Lose",       "BG_Game",
    };
    engine::TestWorld world;
    RegisterSoundRecipes(world);
    AudioClips& clips = world.System<AudioSystem>().clips;
    for (const char* name : gameSounds) EXPECT_TRUE(clips.Get(name)) << name;
    for (std::string_view name : SoundTableNames()) EXPECT_TRUE(clips.Has(name)) << name;
    for (std::string_view name : clips.GeneratedNames()) {
        if (!clips.IsMusic(name)) continue;
        ClipPtr bed = clips.Get(name);
        // First and last samples of 0.10 and 0.11 pass with a gap of 0.01; 0.10 and 0.13 fail with
        // 0.03.
        EXPECT_LT(std::fabs(bed->samples().front() - bed->samples().back()), 0.02f) << name;
    }
    EXPECT_TRUE(clips.IsMusic("BG_Home"));
    EXPECT_FALSE(clips.IsMusic("Running")) << "the steps loop, but as an effect";
}
