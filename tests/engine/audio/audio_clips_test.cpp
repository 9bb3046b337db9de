#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_clips.h"

using namespace engine;
using namespace engine::audio;

TEST(AudioClips, EveryGeneratedClipIsDeterministicAudibleAndInRange) {
    for (std::string_view name : AudioClips::GeneratedNames()) {
        ClipPtr a = Synthesize(name), b = Synthesize(name);
        ASSERT_TRUE(a) << name;
        EXPECT_EQ(a->samples(), b->samples()) << name;
        EXPECT_EQ(a->sampleRate(), 44100) << name;
        EXPECT_GT(a->length(), 0.04) << name;
        float peak = 0;
        for (float s : a->samples()) {
            ASSERT_TRUE(std::isfinite(s)) << name;
            peak = std::max(peak, std::fabs(s));
        }
        EXPECT_GT(peak, 0.05f) << name << " is silent";
        EXPECT_LE(peak, 1.0f) << name;
    }
}

TEST(AudioClips, EverySoundTheGamePlaysHasAClipAndMusicBedsLoopWithoutAClick) {
    const char* gameSounds[] = {
        "Running",          "GunShoot",      "WinGame",       "LoseGame",  "WinConditions", "AboutToLose",
        "HitBuyBullets",    "Spin",          "CollectSpin",   "CountDown", "SoundMap1",     "SoundMap3",
        "BrokenGlass",      "GreenLight",    "RedLight",      "Punch",     "Bound",         "Land",
        "FireworkConfetti", "ShootingKnife", "KnifeHit",      "Firework",  "MarbleThrow",   "MarbleLanding",
        "MarbleInHole",     "RewardDaily",   "RewardDailyx2", "Slap",      "PaperDirt",     "PaperPaper",
        "PaperCorner",      "Clock",         "BG_Complete",   "riseText",  "Swoosh",
    };
    AudioClips clips;
    for (const char* name : gameSounds) EXPECT_TRUE(clips.Get(name)) << name;
    EXPECT_EQ(clips.Get("NoSuchSound"), nullptr);
    for (std::string_view name : AudioClips::GeneratedNames()) {
        if (!AudioClips::IsMusic(name)) continue;
        ClipPtr bed = clips.Get(name);
        EXPECT_LT(std::fabs(bed->samples().front() - bed->samples().back()), 0.02f) << name;
    }
}

TEST(AudioClips, AnAddedClipReplacesTheGeneratedOneAndInt16SamplesConvert) {
    AudioClips clips;
    const std::int16_t pcm[] = {0, 16384, -32768, 32767};
    clips.Add(AudioClip::FromInt16("GunShoot", pcm));
    ClipPtr loaded = clips.Get("GunShoot");
    ASSERT_EQ(loaded->sampleCount(), 4u);
    EXPECT_EQ(loaded->samples()[1], 0.5f);
    EXPECT_EQ(loaded->samples()[2], -1.0f);
    EXPECT_TRUE(clips.Has("Swoosh"));
    EXPECT_FALSE(clips.Has("Nothing"));
}
