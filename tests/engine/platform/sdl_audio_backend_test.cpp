/*
 * Checks that SdlAudioBackend opens an SDL device and mixes a playing clip into the buffer given
 * to Fill, and that a failed open returns false with a single information line. Both tests clear
 * the recent log first, then count its lines by level.
 */
#include "engine/platform/sdl_audio_backend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"

namespace engine::platform {
namespace {

// Counts recent log lines whose first space is followed directly by the given level letter. Lines
// with no space, or with nothing after it, are skipped.
int LinesLike(char level) {
    int n = 0;
    for (const auto& line : Log::Recent()) {
        auto space = line.find(' ');
        if (space != std::string::npos && space + 1 < line.size() && line[space + 1] == level) ++n;
    }
    return n;
}

// The test environment sets SDL_AUDIODRIVER=dummy: a device that takes samples and plays nothing.
TEST(SdlAudioBackend, OpensTheDummyDeviceWithOneInformationLineAndMixesIntoItsBuffer) {
    Log::ClearRecent();
    SdlAudioBackend backend;
    ASSERT_TRUE(backend.Open(audio::SAMPLE_RATE, 2));
    EXPECT_TRUE(backend.isOpen());
    EXPECT_TRUE(Log::RecentContains("audio: playing through dummy"));
    EXPECT_EQ(LinesLike('I'), 1);
    EXPECT_EQ(LinesLike('E') + LinesLike('W'), 0);

    std::vector<float> tone(4410);
    // The sine has an amplitude of 0.5 and repeats about every 63 samples, so the peak check of
    // 0.1 leaves ample room.
    for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
    audio::VoiceParams looping;
    looping.loop = true; // the device's own thread mixes too; a loop never runs dry
    backend.Play(1, std::make_shared<audio::AudioClip>("tone", tone), looping, 0.0);
    std::vector<float> buffer(2 * 256, 0.0f);
    // Fill takes its length in bytes, not samples: 512 floats make 2048 bytes.
    backend.Fill(reinterpret_cast<std::uint8_t*>(buffer.data()),
                 static_cast<int>(buffer.size() * sizeof(float)));
    float peak = 0;
    for (float s : buffer) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.1f);
    backend.Close();
    EXPECT_FALSE(backend.isOpen());
}

TEST(SdlAudioBackend, WithoutADriverTheGameRunsSilentSayingSoOnce) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because setenv may invalidate the pointer from getenv. Afterwards before serves only
    // to tell an unset variable from an empty one.
    std::string saved = before ? before : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::ClearRecent();
    {
        // The backend is destroyed at the end of this block, so anything it logs while closing is
        // counted too.
        SdlAudioBackend backend;
        EXPECT_FALSE(backend.Open(audio::SAMPLE_RATE, 2));
        EXPECT_FALSE(backend.Open(audio::SAMPLE_RATE, 2)); // asked again: no second line
    }
    EXPECT_TRUE(Log::RecentContains("running silent"));
    EXPECT_EQ(LinesLike('I'), 1);
    EXPECT_EQ(LinesLike('E') + LinesLike('W'), 0);
    // The environment belongs to the whole process, so it is put back for the tests that follow.
    if (before)
        setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace engine::platform
