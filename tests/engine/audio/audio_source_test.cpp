/*
 * Plays clips through an audio source in a test world and checks the source's state, the log of
 * started sounds and the loudness that reaches a mixer. The fixture registers the test recipes and
 * creates one source named "Player". Most tests step the world and compare playback time or log
 * entries; the mixing test installs a real mixer backend and measures the peak of its output
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/scene/test_world.h"
#include "test_recipes.h"

using namespace engine;
using namespace engine::audio;

namespace {

struct Audio : ::testing::Test {
    // Declared first because the audio system and the source below are both obtained from it.
    TestWorld world;
    AudioSystem& audio = world.System<AudioSystem>();
    AudioSource* source = world.CreateObject("Player")->AddComponent<AudioSource>();

    Audio() { audio.clips.AddRecipes(TEST_RECIPES); }

    // The loudest sample of the next stretch of mixed sound.
    static float Peak(AudioBackend& backend, int frames = 4096) {
        // Each frame takes two floats, one for each stereo channel, so the buffer is twice the
        // frame count.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        backend.Mix(out.data(), frames);
        float peak = 0;
        for (float s : out) peak = std::max(peak, std::fabs(s));
        return peak;
    }
};

} // namespace

TEST_F(Audio, AOneShotIsLoggedAndPlaysForExactlyItsLength) {
    // Moves the clock off zero, so that the time in the log entry shows when the sound started.
    world.Step(1.0);
    source->SetVolume(0.8f);
    source->PlayOneShot("Burst", 0.5f);
    ASSERT_EQ(audio.PlayedLog().size(), 1u);
    const PlayRecord& r = audio.PlayedLog().front();
    EXPECT_DOUBLE_EQ(r.time, 1.0);
    EXPECT_EQ(r.clip, "Burst");
    EXPECT_EQ(r.source, "Player");
    // The source's volume and the one-shot's own volume multiply: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(r.volume, 0.4f);
    EXPECT_TRUE(r.oneShot);
    EXPECT_FALSE(r.muted);

    const double length = audio.clips.Get("Burst")->length();
    // The two steps end 0.01 s before and 0.01 s after the end of the clip, which pins its length
    // from both sides.
    world.Step(length - 0.01);
    EXPECT_TRUE(source->isPlaying());
    world.Step(0.02);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(audio.activeVoiceCount(), 0u);
}

TEST_F(Audio, ALoopKeepsPlayingAndWrapsUntilStopped) {
    source->SetClip("Ticker");
    source->loop = true;
    source->Play();
    world.Step(5.25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25, 1e-3) << "a 1 s loop, five times round";
    EXPECT_TRUE(audio.PlayedLog().back().loop);
    source->Stop();
    // The stop is checked after a further frame, so an update must not start the loop again.
    world.Frame();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, PlaybackRunsOnUnscaledTimeAndHoldsWhilePausedOrInTheBackground) {
    source->SetClip("Bed");
    source->loop = true;
    source->Play();
    world.clock.timeScale = 0; // a frozen game keeps its music
    world.Step(1.0);
    EXPECT_NEAR(source->time(), 1.0, 1e-3);
    source->Pause();
    world.Step(1.0);
    EXPECT_NEAR(source->time(), 1.0, 1e-3);
    EXPECT_FALSE(source->isPlaying());
    source->UnPause();
    // Being in the background holds playback just as Pause() does, but the source is not itself
    // paused and goes on without another UnPause().
    world.SetApplicationPaused(true);
    world.Step(1.0);
    EXPECT_NEAR(source->time(), 1.0, 1e-3);
    world.SetApplicationPaused(false);
    world.Step(0.5);
    // Only 1.0 s before the holds and 0.5 s after them count; the two seconds held in between do
    // not.
    EXPECT_NEAR(source->time(), 1.5, 1e-3);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, MuteVolumeAndDistanceDecideWhatReachesTheMixer) {
    auto mixer = std::make_unique<MixerBackend>();
    // Taken before the move: the audio system owns the backend from then on, and this reference is
    // how the test still reaches it.
    MixerBackend& backend = *mixer;
    ASSERT_TRUE(audio.SetBackend(std::move(mixer)));
    // The listener is never moved from where it is created, so the z given to the source below is
    // the distance between them.
    world.CreateObject("Camera")->AddComponent<AudioListener>();
    source->SetClip("Bed");
    source->loop = true;
    source->Play();
    world.Frame();
    // The reference level, measured with the source's own settings before any case changes them.
    const float full = Peak(backend);
    ASSERT_GT(full, 0.05f);

    struct Case {
        const char* what;
        bool mute;
        float volume;
        float blend;
        float distance;
        float share; // of the full peak
    };
    const Case cases[] = {
        {"muted", true, 1, 0, 0, 0},
        {"half volume", false, 0.5f, 0, 0, 0.5f},
        {"placed, inside the minimum distance", false, 1, 1, 0.5f, 1},
        {"placed, half way to the maximum", false, 1, 1, 11, 0.5f},
        {"placed, beyond the maximum", false, 1, 1, 30, 0},
        {"placed, but flat", false, 1, 0, 30, 1},
    };
    // Loudness falls in a straight line between these distances: at 11 it is (21 - 11) / (21 - 1)
    // = 0.5. Nearer than 1 it stays full, beyond 21 it is silent, and a spatialBlend of 0 ignores
    // distance altogether.
    source->minDistance = 1;
    source->maxDistance = 21;
    for (const Case& c : cases) {
        source->mute = c.mute;
        source->SetVolume(c.volume);
        source->spatialBlend = c.blend;
        source->transform().SetPosition({0, 0, c.distance}); // straight ahead: no pan
        source->Play();                                      // restart, so every case hears the same samples
        // A step of zero length passes the new settings on without moving time. The qualified name
        // calls the base class's Step directly.
        world.World::Step(0.0);
        EXPECT_NEAR(Peak(backend), full * c.share, 0.02f) << c.what;
    }
}

TEST_F(Audio, AMissingClipOrADisabledSourceWarnsAndChangesNothing) {
    source->SetClip("Ticker");
    Log::ClearRecent();
    source->SetClip("NoSuchSound");
    EXPECT_TRUE(Log::RecentContains("no clip named \"NoSuchSound\""));
    // A failed SetClip leaves the earlier clip in place, so the source can still play.
    EXPECT_EQ(source->clipName(), "Ticker");
    source->PlayOneShot("AlsoMissing");
    EXPECT_TRUE(audio.PlayedLog().empty());

    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying()) << "disabling stops it";
    Log::ClearRecent();
    source->Play();
    EXPECT_TRUE(Log::RecentContains("disabled or inactive"));
    // Only the Play before disabling is logged; neither the missing one-shot nor the refused Play
    // adds an entry.
    EXPECT_EQ(audio.PlayedLog().size(), 1u);
}

TEST_F(Audio, PlayOnAwakeStartsTheClipEachTimeTheSourceComesUp) {
    // The batch holds back waking until EndBatch. Without it the source would come up before its
    // clip and playOnAwake were set, and nothing would start.
    world.BeginBatch();
    auto* ambience = world.CreateObject("Ambience")->AddComponent<AudioSource>();
    ambience->SetClip("Drone");
    ambience->playOnAwake = true;
    world.EndBatch();
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_TRUE(audio.Played("Drone"));
    ambience->gameObject().SetActive(false);
    EXPECT_FALSE(ambience->isPlaying());
    ambience->gameObject().SetActive(true);
    EXPECT_TRUE(ambience->isPlaying());
    // One entry for EndBatch and one for the reactivation: the clip starts anew each time and is
    // not resumed.
    EXPECT_EQ(audio.PlayedLog().size(), 2u);
}
