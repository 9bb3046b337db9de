#pragma once
// Mixes the playing voices into interleaved stereo float frames on request. Voice
// changes come from the main thread and Mix from a device's thread, so both lock.
// A device backend is this plus the device: open it, and call Mix from its callback.
#include <mutex>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine::audio {

class MixerBackend : public AudioBackend {
public:
    bool Open(int sampleRate, int channels) override;
    void Play(VoiceId voice, ClipPtr clip, const VoiceParams& params, double startSeconds) override;
    void Stop(VoiceId voice) override;
    void Set(VoiceId voice, const VoiceParams& params) override;
    void Mix(float* out, int frames) override;
    std::size_t voiceCount() const;

private:
    struct Voice {
        VoiceId id;
        ClipPtr clip;
        VoiceParams params;
        double cursor; // in the clip's samples
    };
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    int sampleRate_ = SAMPLE_RATE;
};

} // namespace engine::audio
