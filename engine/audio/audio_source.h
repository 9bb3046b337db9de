#pragma once
// Plays clips on a scene object. Playback position advances on the engine's clock in
// unscaled time (sound goes on while the game is frozen) and stops while the
// application is in the background. A disabled source, or one on an inactive object,
// stops and cannot start. Missing clip names are a warning and change nothing.
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/scene/component.h"

namespace engine::audio {

class AudioSystem;

class AudioSource final : public Component {
public:
    bool loop = false;
    bool mute = false;          // plays on, silently
    bool playOnAwake = false;   // plays the clip once the source is first enabled
    float spatialBlend = 0.0f;  // 0: flat 2D; 1: fully placed in the world
    float minDistance = 1.0f;   // metres; full volume inside it
    float maxDistance = 500.0f; // metres; silent beyond it (linear fall-off between)

    float volume() const { return volume_; }
    void SetVolume(float v); // clamped to [0, 1]
    float pitch() const { return pitch_; }
    void SetPitch(float p); // clamped to [0, 3]

    void SetClip(std::string_view name);
    void SetClip(ClipPtr clip);
    const ClipPtr& clip() const { return clip_; }
    std::string clipName() const { return clip_ ? clip_->name() : std::string(); }

    // Starts the clip from the beginning; playing again restarts it.
    void Play();
    // Stops the clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays over whatever is playing, at `volumeScale` × volume; Stop ends it too.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    void PlayOneShot(ClipPtr clip, float volumeScale = 1.0f);

    // The clip or a one-shot is playing (and not paused).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // Seconds into the clip.
    double time() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    bool CanPlay(std::string_view what) const;
    AudioSystem& System() const;

    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool paused_ = false;
    VoiceId main_ = 0;
};

// Where the ears are. The first enabled listener counts; with none, nothing fades with distance.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine::audio
