#pragma once
// The seam between the audio system and a sound device. The system calls the voice
// operations on the main thread; a device backend mixes on its own thread through a
// Mixer. The null backend plays nothing and writes nothing anywhere.
#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

using VoiceId = std::uint64_t;

struct VoiceParams {
    float volume = 1.0f; // everything included: master, source, one-shot scale, mute, distance
    float pitch = 1.0f;  // playback speed
    float pan = 0.0f;    // -1 left … 1 right
    bool loop = false;
    bool paused = false;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // False when the device could not be opened; the game then runs silent.
    virtual bool Open(int sampleRate, int channels) = 0;
    virtual void Close() {}
    virtual void Play(VoiceId voice, ClipPtr clip, const VoiceParams& params, double startSeconds) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Set(VoiceId voice, const VoiceParams& params) = 0;
    // Interleaved stereo frames, overwritten.
    virtual void Mix(float* out, int frames) = 0;
};

class NullBackend final : public AudioBackend {
public:
    bool Open(int, int) override { return true; }
    void Play(VoiceId, ClipPtr, const VoiceParams&, double) override {}
    void Stop(VoiceId) override {}
    void Set(VoiceId, const VoiceParams&) override {}
    void Mix(float* out, int frames) override;
};

} // namespace engine::audio
