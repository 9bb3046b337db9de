#pragma once
// The world's sound: voices of the audio sources, advanced each frame on unscaled
// time, handed to a backend (the null one by default: silent, no output). Every start
// of a clip or one-shot is written to the played log, which tests read.
//   auto& audio = world.System<engine::audio::AudioSystem>();
//   audio.Played("Beep");
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clips.h"
#include "engine/scene/world.h"

namespace engine::audio {

class AudioListener;
class AudioSource;

struct PlayRecord {
    double time; // unscaled seconds since start
    std::string clip;
    std::string source; // the source's object name
    float volume;       // the source's volume × the one-shot scale, before mute and distance
    bool muted;
    bool loop;
    bool oneShot;
};

class AudioSystem final : public WorldSystem {
public:
    // The played log keeps this many entries, the newest.
    static constexpr std::size_t LOG_LIMIT = 4096;

    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    AudioClips clips;
    float masterVolume = 1.0f;

    // Opens the backend; one that fails to open leaves the null backend in place.
    bool SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    const std::deque<PlayRecord>& PlayedLog() const { return log_; }
    bool Played(std::string_view clip) const;
    void ClearPlayedLog() { log_.clear(); }
    std::size_t activeVoiceCount() const { return voices_.size(); }

    void PreUpdate() override;

private:
    friend class AudioSource;
    friend class AudioListener;
    struct Voice {
        VoiceId id;
        Weak<AudioSource> source;
        ClipPtr clip;
        float volumeScale;
        bool oneShot;
        double position = 0; // seconds
        VoiceParams sent;
    };

    VoiceId Start(AudioSource& source, ClipPtr clip, float volumeScale, bool oneShot);
    void StopVoice(VoiceId id);
    void StopAll(const AudioSource& source);
    const Voice* Find(VoiceId id) const;
    bool AnyPlaying(const AudioSource& source) const;
    VoiceParams ParamsFor(const Voice& voice, const AudioSource& source) const;
    AudioListener* Listener() const;

    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<Weak<AudioListener>> listeners_;
    std::deque<PlayRecord> log_;
    VoiceId nextVoice_ = 0;
};

} // namespace engine::audio
