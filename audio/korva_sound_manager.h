#pragma once
// A general-purpose sound service with persisted volume levels, kept across scene loads.
// The game's own code does not call it; a scene that holds one gets this behaviour.
//
// Levels and mute flags are shared by every instance and persisted in the settings
// store through their setters: "soundFX_volume", "music_volume", "video_volume" (floats,
// default 1), "is_music_muted" and "is_fx_muted" (1 or 0, default 0). At start the three
// volumes are read and written back, so a fresh store gains them.
//
// Empty keys, missing sources and missing clips are ignored by every operation.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/korva_singleton.h"

namespace engine {
class GameObject;
}

namespace tenfold {

class KorvaSoundManager final : public KorvaSingleton<KorvaSoundManager> {
public:
    using AudioSource = engine::audio::AudioSource;
    using ClipPtr = engine::audio::ClipPtr;

    static constexpr const char* KEY_SOUND_FX_VOLUME = "soundFX_volume";
    static constexpr const char* KEY_MUSIC_VOLUME = "music_volume";
    static constexpr const char* KEY_VIDEO_VOLUME = "video_volume";
    static constexpr const char* KEY_IS_MUSIC_MUTED = "is_music_muted";
    static constexpr const char* KEY_IS_FX_MUTED = "is_fx_muted";

    KorvaSoundManager() { dontDestroyOnLoad = true; }

    // Shared levels; each setter also writes its key.
    static float soundFXVolume() { return shared_.soundFXVolume; }
    static void soundFXVolume(float value);
    static float musicVolume() { return shared_.musicVolume; }
    static void musicVolume(float value);
    static float videoVolume() { return shared_.videoVolume; }
    static void videoVolume(float value);
    static bool isMusicMute() { return shared_.is_music_muted; }
    static void isMusicMute(bool value);
    static bool isFxMuted() { return shared_.is_fx_muted; }
    static void isFxMuted(bool value);

    std::vector<ClipPtr> audioClips; // clips known by name; an empty slot ends the search
    std::map<std::string, ClipPtr, std::less<>> dictAudios;
    engine::Weak<AudioSource> default_audio_source_fx;
    engine::Weak<AudioSource> default_audio_source_music;
    std::map<std::string, engine::Weak<AudioSource>, std::less<>> dic_AudioSource;     // video sources
    std::map<std::string, engine::Weak<AudioSource>, std::less<>> dict_AudioSourceSFX; // effect sources

    // Fade of the music volume, set up by the fading PlayMusic.
    float fromLerp = 0.0f;
    float toLerp = 0.0f;
    float lerpDuration = 0.0f; // seconds; 0 means no fade
    double startLerp = 0.0;    // game time the fade began

    AudioSource* defaultAudioSourceFx() const { return default_audio_source_fx.Get(); }
    AudioSource* defaultAudioSourceMusic() const { return default_audio_source_music.Get(); }

    // Null for an empty name or one no clip has.
    ClipPtr GetAudio(std::string_view audio_name);

    // One-shots on a source at the effect volume, muted while effects are.
    void PlaySound(AudioSource* source, const ClipPtr& clip, bool isLoop);
    void PlaySound(AudioSource* source, const ClipPtr& clip, float volume);
    void PlaySound(const ClipPtr& clip, float volume); // on the default effect source
    void PlaySound(const ClipPtr& clip, bool isLoop);
    void PlaySoundFx(AudioSource* source, const ClipPtr& clip, float volume);
    void PlaySoundFx(AudioSource* source, std::string_view audioName, float volume);
    void PlaySoundFx(std::string_view audioName, float volume); // scaled by the effect volume
    void PlaySoundFx(std::string_view audioName, bool isLoop);
    void PlaySoundFx(bool isLoop);          // the default effect source's own clip
    void PlaySoundFx(const char*) = delete; // a lone name would otherwise read as a loop flag
    // On a scene object's source (added when it has none), placed fully in 3D.
    void PlaySoundFx(engine::GameObject* object, const ClipPtr& clip, bool isLoop);
    void PlaySoundFx(engine::GameObject* object, std::string_view audioName, bool isLoop);
    // The object's source; with no object, the default effect source.
    void StopAllSoundFx(engine::GameObject* object = nullptr);

    void PlayMusic(const ClipPtr& clip, bool isLoop);
    void PlayMusic(AudioSource* source, bool isLoop); // keeps the source's clip
    // Fades the music source from `minLerpVolume` to `maxLerpVolume` over `lerpDuration` s.
    void PlayMusic(std::string_view audioName, bool isLoop, float minLerpVolume, float maxLerpVolume,
                   float duration);
    void StopMusic(); // the effect source and the music source
    void StopAudioFx();
    void StopAudioMusic();
    void PauseMusic();
    void ContinueMusic();

    void SetMute(bool isMute);
    void SetSoundMute(bool isMuted);
    void SetMusicMute(bool isMuted);
    void SetSoundFxVolume(float volume);
    void SetMusicVolme(float volume);

    // Video sources by key.
    void RegisterVideoSound(std::string_view key, AudioSource* source);
    void SetVolumeVideo(float volume);
    // True for an empty or unknown key; false (and forgotten) when its source is gone.
    bool GetStatusAudioSource(std::string_view key);
    void MuteSoundVideo(std::string_view key, bool is_mute);
    void ClearAllSoundOfVideo() { dic_AudioSource.clear(); }

    // Effect sources by key; the default effect source is registered as "default".
    void AddDefaultSFX();
    void RegisterSFX(std::string_view key, AudioSource* source);
    void PlaySFX(std::string_view key, std::string_view soundfx, float volume, bool loop);
    void SetVolumeSFX(float volume);
    void MuteSFX(std::string_view key, bool is_mute);
    void MuteSFX(bool is_mute);
    void ClearAllSFX() { dict_AudioSourceSFX.clear(); }

protected:
    void Start() override;
    void Update() override;

private:
    struct Shared {
        float soundFXVolume = 1.0f;
        float videoVolume = 1.0f;
        float musicVolume = 1.0f;
        bool is_music_muted = false;
        bool is_fx_muted = false;
    };
    static Shared shared_;

    void PlayOnObject(engine::GameObject* object, const ClipPtr& clip, bool isLoop, float maxDistance);
    bool _checkAdd = false; // "default" is registered
};

} // namespace tenfold
