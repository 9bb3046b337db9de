#pragma once
// A sound: mono samples at 44.1 kHz, as floats in [-1, 1]. Clips are shared and never
// change once made, so the mixer may read them from the audio thread.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

inline constexpr int SAMPLE_RATE = 44100;

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = SAMPLE_RATE);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, std::span<const std::int16_t> samples,
                                                      int sampleRate = SAMPLE_RATE);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return 1; }
    const std::vector<float>& samples() const { return samples_; }
    std::size_t sampleCount() const { return samples_.size(); }
    double length() const { return static_cast<double>(samples_.size()) / sampleRate_; } // seconds

private:
    std::string name_;
    std::vector<float> samples_;
    int sampleRate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine::audio
