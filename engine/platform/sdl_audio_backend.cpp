/*
 * Plays the mixer's output through an SDL audio device. Open makes one attempt, first looking for
 * signs of a sound system, then starting SDL's audio subsystem and the device; a failure at any of
 * these leaves device_ at 0. Once the device runs, SDL calls Callback on its own thread, which
 * passes the buffer to Fill, until Close shuts the device.
 */
#include "engine/platform/sdl_audio_backend.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/log.h"

namespace engine::platform {

namespace {

void Callback(void* self, Uint8* stream, int bytes) {
    static_cast<SdlAudioBackend*>(self)->Fill(stream, bytes);
}

// SDL falls back to ALSA, which prints a screenful to stderr when there is no card.
bool NoDeviceAtAll() {
    // A driver chosen through the environment overrides the guess and lets SDL try.
    if (std::getenv("SDL_AUDIODRIVER")) return false;
    std::error_code ec;
    // The error_code overload turns a failed lookup into false instead of an exception.
    if (std::filesystem::exists("/dev/snd", ec)) return false;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        std::filesystem::path dir(runtime);
        if (std::filesystem::exists(dir / "pulse/native", ec) ||
            std::filesystem::exists(dir / "pipewire-0", ec))
            return false;
    }
    return !std::getenv("PULSE_SERVER");
}

} // namespace

SdlAudioBackend::~SdlAudioBackend() {
    Close();
}

bool SdlAudioBackend::Open(int sampleRate, int channels) {
    if (tried_) return device_ != 0;
    tried_ = true;
    MixerBackend::Open(sampleRate, channels);
    if (NoDeviceAtAll()) {
        Log::Info("audio: no sound device; running silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("audio: no sound driver (") + SDL_GetError() + "); running silent");
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{}, have{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2; // the mixer's frames are stereo whatever was asked
    want.samples = 1024;
    want.callback = &Callback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the device takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        Log::Info(std::string("audio: the sound device did not open (") + SDL_GetError() +
                  "); running silent");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info(std::string("audio: playing through ") + (driver ? driver : "an unnamed driver"));
    // SDL opens devices paused; without this call the callback never runs.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudioBackend::Close() {
    // Stops the callback before the mixer goes.
    if (device_) SDL_CloseAudioDevice(device_);
    // Zeroed so that a second Close, such as the destructor's after an explicit one, does not
    // close the device again.
    device_ = 0;
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystem_ = false;
}

void SdlAudioBackend::Fill(std::uint8_t* stream, int bytes) {
    // A stereo float frame is 8 bytes, so 8192 bytes make 1024 frames.
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    Mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace engine::platform
