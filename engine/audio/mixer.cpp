/*
 * Play, Set and Stop edit one list of voices under a mutex, and Mix holds the same mutex while it
 * adds each unpaused voice into the output buffer. Every voice carries its own fractional cursor,
 * which Mix advances and so keeps between calls. A voice leaves the list through Stop, or at the
 * end of a Mix that finds it finished and not looping.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

void NullBackend::Mix(float* out, int frames) {
    std::fill(out, out + std::max(0, frames) * 2, 0.0f);
}

// Mix writes two floats a frame, so other channel counts are refused; a refused call keeps the
// earlier rate.
bool MixerBackend::Open(int sampleRate, int channels) {
    if (sampleRate <= 0 || channels != 2) return false;
    sampleRate_ = sampleRate;
    return true;
}

void MixerBackend::Play(VoiceId voice, ClipPtr clip, const VoiceParams& params, double startSeconds) {
    if (!clip || clip->sampleCount() == 0) return;
    clip->samples(); // a clip rendered on first play renders here, not on the device's thread
    // The cursor counts clip samples, not output frames: 0.5 s into a 22050 Hz clip is 11025.
    const double cursor = std::max(0.0, startSeconds) * clip->sampleRate();
    std::lock_guard lock(mutex_);
    voices_.push_back({voice, std::move(clip), params, cursor});
}

void MixerBackend::Stop(VoiceId voice) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void MixerBackend::Set(VoiceId voice, const VoiceParams& params) {
    std::lock_guard lock(mutex_);
    for (auto& v : voices_)
        if (v.id == voice) v.params = params;
}

std::size_t MixerBackend::voiceCount() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

void MixerBackend::Mix(float* out, int frames) {
    frames = std::max(0, frames);
    std::fill(out, out + frames * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto& v : voices_) {
        if (v.params.paused) continue;
        const auto& samples = v.clip->samples();
        const double length = static_cast<double>(samples.size());
        // Constant-power pan keeps a centred voice as loud as a hard-panned one.
        const float angle = (std::clamp(v.params.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * 3.14159265f;
        // A centred pan gives an angle of 45 degrees, where 0.7071 * 1.4142 leaves both gains at
        // about the plain volume.
        const float left = v.params.volume * std::cos(angle) * 1.41421356f;
        const float right = v.params.volume * std::sin(angle) * 1.41421356f;
        // A 22050 Hz clip on a 44100 Hz output advances 0.5 samples a frame at pitch 1; negative
        // pitch counts as 0 and holds the cursor.
        const double step =
            static_cast<double>(v.clip->sampleRate()) / sampleRate_ * std::max(0.0f, v.params.pitch);
        for (int f = 0; f < frames; ++f) {
            if (v.cursor >= length) {
                if (!v.params.loop) break;
                // The overshoot is kept so loops stay in time: 100.5 in a 100-sample clip resumes
                // at 0.5.
                v.cursor = std::fmod(v.cursor, length);
            }
            const auto i = static_cast<std::size_t>(v.cursor);
            const float frac = static_cast<float>(v.cursor - static_cast<double>(i));
            const float next = i + 1 < samples.size() ? samples[i + 1] : (v.params.loop ? samples[0] : 0.0f);
            const float s = samples[i] + (next - samples[i]) * frac;
            out[f * 2] += s * left;
            out[f * 2 + 1] += s * right;
            v.cursor += step;
        }
    }
    std::erase_if(voices_, [](const Voice& v) {
        return !v.params.loop && v.cursor >= static_cast<double>(v.clip->sampleCount());
    });
    // Clamping waits until all voices are summed, since a partial sum may pass 1 and come back.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine::audio
