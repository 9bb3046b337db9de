#pragma once
// Sound through SDL: the audio layer's mixer, pulled by SDL's device thread. The mixer
// only reads immutable clips and voice parameters under its lock; no game code runs on
// that thread. Without a sound device the game runs silent.
#include <cstdint>
#include <string>

#include "engine/audio/mixer.h"

namespace engine::platform {

class SdlAudioBackend final : public audio::MixerBackend {
public:
    SdlAudioBackend() = default;
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // Opens the default device once (later calls report the first result). Logs one
    // information line either way: the driver in use, or why the game is silent.
    bool Open(int sampleRate, int channels) override;
    void Close() override;
    bool isOpen() const { return device_ != 0; }

    // What the device callback does: `bytes` of interleaved stereo floats.
    void Fill(std::uint8_t* stream, int bytes);

private:
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    bool tried_ = false;
};

} // namespace engine::platform
