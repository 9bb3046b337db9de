/*
 * Stores samples given up front, or a length and a render function that the first samples() call
 * runs to fill the buffer.
 */
#include "engine/audio/audio_clip.h"

namespace engine::audio {

// sampleCount_ is declared before samples_, so the size is read before the vector is moved from.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), sampleCount_(samples.size()), samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : SAMPLE_RATE) {}

AudioClip::AudioClip(std::string name, std::size_t sampleCount, Render render, int sampleRate)
    : name_(std::move(name)), sampleCount_(sampleCount), render_(std::move(render)),
      sampleRate_(sampleRate > 0 ? sampleRate : SAMPLE_RATE) {}

const std::vector<float>& AudioClip::samples() const {
    if (render_)
        std::call_once(rendered_, [this] {
            samples_.assign(sampleCount_, 0.0f);
            render_(samples_);
            // A render function may have resized the buffer; this brings it back to the count
            // length() relies on.
            samples_.resize(sampleCount_);
            render_ = nullptr;
        });
    return samples_;
}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, std::span<const std::int16_t> samples,
                                                      int sampleRate) {
    std::vector<float> out(samples.size());
    // Maps -32768 to exactly -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(samples[i]) / 32768.0f;
    return std::make_shared<const AudioClip>(std::move(name), std::move(out), sampleRate);
}

} // namespace engine::audio
