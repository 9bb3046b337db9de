#include "engine/audio/audio_clip.h"

namespace engine::audio {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)),
      sampleRate_(sampleRate > 0 ? sampleRate : SAMPLE_RATE) {}

std::shared_ptr<const AudioClip> AudioClip::FromInt16(std::string name, std::span<const std::int16_t> samples,
                                                      int sampleRate) {
    std::vector<float> out(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(samples[i]) / 32768.0f;
    return std::make_shared<const AudioClip>(std::move(name), std::move(out), sampleRate);
}

} // namespace engine::audio
