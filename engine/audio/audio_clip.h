#pragma once
// A sound: mono samples at 44.1 kHz, as floats in [-1, 1]. Clips are shared and never
// change once made, so the mixer may read them from the audio thread. A rendered clip
// makes its samples on their first read, once: its length is known before, and a run
// that never mixes (headless) never pays for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine::audio {

inline constexpr int SAMPLE_RATE = 44100;

class AudioClip {
public:
    AudioClip(std::string name, std::vector<float> samples, int sampleRate = SAMPLE_RATE);
    // `render` fills `sampleCount` samples; it must give the same samples on every call.
    using Render = std::function<void(std::vector<float>& out)>;
    AudioClip(std::string name, std::size_t sampleCount, Render render, int sampleRate = SAMPLE_RATE);
    static std::shared_ptr<const AudioClip> FromInt16(std::string name, std::span<const std::int16_t> samples,
                                                      int sampleRate = SAMPLE_RATE);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return 1; }
    const std::vector<float>& samples() const; // renders on the first call, from any thread
    std::size_t sampleCount() const { return sampleCount_; }
    double length() const { return static_cast<double>(sampleCount_) / sampleRate_; } // seconds

private:
    std::string name_;
    std::size_t sampleCount_;
    mutable Render render_;
    mutable std::once_flag rendered_;
    mutable std::vector<float> samples_;
    int sampleRate_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine::audio
