/*
 * Plays effects and music with volumes and mute flags that all instances share and that are
 * mirrored in the settings store. Start loads the settings and fills a lookup from clip name to
 * clip; the setters then change the shared value and the store together. Calls by name resolve the
 * clip first and pass it to the overloads that take a clip. Effects mostly go out as one-shots on
 * a default source or on one attached to an object, while music takes over its source's clip.
 * Update carries the fade that the named PlayMusic sets up.
 */
#include "audio/korva_sound_manager.h"

#include <algorithm>

#include "engine/audio/audio_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/store/settings_store.h"
#include "shell/prefs.h"

namespace tenfold {

namespace {

// With no store bound the fallback is returned, so playback works without saved settings.
float ReadFloat(const char* key, float fallback) {
    engine::SettingsStore* store = Prefs::bound();
    return store ? store->GetFloat(key, fallback) : fallback;
}
int ReadInt(const char* key, int fallback) {
    engine::SettingsStore* store = Prefs::bound();
    return store ? store->GetInt(key, fallback) : fallback;
}
// With no store bound the write is dropped and the value lives in the shared state alone.
void WriteFloat(const char* key, float value) {
    if (engine::SettingsStore* store = Prefs::bound()) store->SetFloat(key, value);
}
void WriteInt(const char* key, int value) {
    if (engine::SettingsStore* store = Prefs::bound()) store->SetInt(key, value);
}

} // namespace

// Static, so the settings outlast a single manager and are the same for all of them.
KorvaSoundManager::Shared KorvaSoundManager::shared_;

// Changes the shared value and the store but no source; SetSoundFxVolume also applies it to the
// default source.
void KorvaSoundManager::soundFXVolume(float value) {
    shared_.soundFXVolume = value;
    WriteFloat(KEY_SOUND_FX_VOLUME, value);
}
void KorvaSoundManager::musicVolume(float value) {
    shared_.musicVolume = value;
    WriteFloat(KEY_MUSIC_VOLUME, value);
}
void KorvaSoundManager::videoVolume(float value) {
    shared_.videoVolume = value;
    WriteFloat(KEY_VIDEO_VOLUME, value);
}
void KorvaSoundManager::isMusicMute(bool value) {
    shared_.is_music_muted = value;
    WriteInt(KEY_IS_MUSIC_MUTED, value ? 1 : 0);
}
void KorvaSoundManager::isFxMuted(bool value) {
    shared_.is_fx_muted = value;
    WriteInt(KEY_IS_FX_MUTED, value ? 1 : 0);
}

void KorvaSoundManager::Start() {
    // The volumes go through the setters, so a fresh store gets 1.0 written for each of the three.
    soundFXVolume(ReadFloat(KEY_SOUND_FX_VOLUME, 1.0f));
    musicVolume(ReadFloat(KEY_MUSIC_VOLUME, 1.0f));
    videoVolume(ReadFloat(KEY_VIDEO_VOLUME, 1.0f));
    // The flags are read, not written back: a fresh store keeps them absent.
    shared_.is_music_muted = ReadInt(KEY_IS_MUSIC_MUTED, 0) == 1;
    shared_.is_fx_muted = ReadInt(KEY_IS_FX_MUTED, 0) == 1;
    // Only the music source needs its flag now; the effect calls set the mute flag on their source
    // whenever they play.
    if (AudioSource* music = defaultAudioSourceMusic()) music->mute = shared_.is_music_muted;
    // With two clips of the same name, the first one listed is kept.
    for (const ClipPtr& clip : audioClips)
        if (clip) dictAudios.try_emplace(clip->name(), clip);
}

void KorvaSoundManager::Update() {
    // A duration of zero or less marks that no fade is running, and also guards the division
    // below.
    if (lerpDuration <= 0.0f) return;
    AudioSource* music = defaultAudioSourceMusic();
    const double elapsed = world().clock.time() - startLerp;
    // Capped at 1, so a late frame cannot overshoot the target.
    const float progress = std::min(static_cast<float>(elapsed / lerpDuration), 1.0f);
    // From 0.2 to 0.8 over 3 s, a frame at 1.5 s has progress 0.5 and sets the volume to 0.5.
    const float volume = fromLerp + (toLerp - fromLerp) * progress;
    if (music) music->SetVolume(volume);
    // A fade down passes this test on its first frame and so ends there.
    if (volume >= toLerp) lerpDuration = 0.0f;
}

KorvaSoundManager::ClipPtr KorvaSoundManager::GetAudio(std::string_view audio_name) {
    if (audio_name.empty()) return nullptr;
    if (auto it = dictAudios.find(audio_name); it != dictAudios.end()) return it->second;
    for (const ClipPtr& clip : audioClips) {
        if (!clip) break;
        if (clip->name() == audio_name) {
            // Found in the list but not in the lookup, as with a clip added after Start; it is
            // stored so the next request is direct.
            dictAudios.emplace(std::string(audio_name), clip);
            return clip;
        }
    }
    return nullptr;
}

void KorvaSoundManager::PlaySound(AudioSource* source, const ClipPtr& clip, bool isLoop) {
    // A name that GetAudio cannot resolve arrives here as a null clip and is quietly ignored.
    if (!source || !clip) return;
    source->mute = shared_.is_fx_muted;
    source->loop = isLoop;
    // The shared volume goes with this one shot; the source's own volume is left as it was.
    source->PlayOneShot(clip, shared_.soundFXVolume);
}

void KorvaSoundManager::PlaySound(AudioSource* source, const ClipPtr& clip, float volume) {
    if (!source || !clip) return;
    source->mute = shared_.is_fx_muted;
    source->SetVolume(volume);
    source->PlayOneShot(clip, volume);
}

void KorvaSoundManager::PlaySound(const ClipPtr& clip, float volume) {
    PlaySound(defaultAudioSourceFx(), clip, volume);
}

// The type of the last argument picks the overload: true plays a loop request at the shared
// volume, while 1.0f is taken as a volume.
void KorvaSoundManager::PlaySound(const ClipPtr& clip, bool isLoop) {
    PlaySound(defaultAudioSourceFx(), clip, isLoop);
}

void KorvaSoundManager::PlaySoundFx(AudioSource* source, const ClipPtr& clip, float volume) {
    PlaySound(source, clip, volume);
}

void KorvaSoundManager::PlaySoundFx(AudioSource* source, std::string_view audioName, float volume) {
    PlaySound(source, GetAudio(audioName), volume);
}

void KorvaSoundManager::PlaySoundFx(std::string_view audioName, float volume) {
    // Here the volume is a share of the setting: a setting of 0.5 and a volume of 0.8 give 0.4.
    // The overloads that take a source use the volume as passed.
    PlaySound(GetAudio(audioName), shared_.soundFXVolume * volume);
}

void KorvaSoundManager::PlaySoundFx(std::string_view audioName, bool isLoop) {
    PlaySound(GetAudio(audioName), isLoop);
}

// Plays the clip already set on the default effects source, and does nothing when it has none.
void KorvaSoundManager::PlaySoundFx(bool isLoop) {
    AudioSource* source = defaultAudioSourceFx();
    if (!source) return;
    source->loop = isLoop;
    source->mute = shared_.is_fx_muted;
    source->SetVolume(shared_.soundFXVolume);
    if (source->clip()) source->Play();
}

void KorvaSoundManager::PlayOnObject(engine::GameObject* object, const ClipPtr& clip, bool isLoop,
                                     float maxDistance) {
    if (!object) return;
    AudioSource* source = object->GetComponent<AudioSource>();
    // Added on first use and found again by later calls, so the object does not gather sources.
    if (!source) source = object->AddComponent<AudioSource>();
    source->spatialBlend = 1.0f;
    source->minDistance = 1.0f;
    source->maxDistance = maxDistance;
    // With a null clip the source has still been added and set up; just the playing is skipped.
    PlaySound(source, clip, isLoop);
}

void KorvaSoundManager::PlaySoundFx(engine::GameObject* object, const ClipPtr& clip, bool isLoop) {
    PlayOnObject(object, clip, isLoop, 15.0f);
}

// By name the maximum distance is 10, by clip it is 15, so swapping one call for the other changes
// how far the sound carries.
void KorvaSoundManager::PlaySoundFx(engine::GameObject* object, std::string_view audioName, bool isLoop) {
    PlayOnObject(object, GetAudio(audioName), isLoop, 10.0f);
}

void KorvaSoundManager::StopAllSoundFx(engine::GameObject* object) {
    // A null object means the default effects source, not "nothing to stop".
    AudioSource* source = object ? object->GetComponent<AudioSource>() : defaultAudioSourceFx();
    if (source) source->Stop();
}

void KorvaSoundManager::PlayMusic(const ClipPtr& clip, bool isLoop) {
    AudioSource* music = defaultAudioSourceMusic();
    // Checked before the clip is replaced, so a null clip leaves the current music playing.
    if (!music || !clip) return;
    music->SetClip(clip);
    PlayMusic(music, isLoop);
}

void KorvaSoundManager::PlayMusic(AudioSource* source, bool isLoop) {
    if (!source) return;
    source->mute = shared_.is_music_muted;
    source->SetVolume(shared_.musicVolume);
    source->loop = isLoop;
    if (source->clip()) source->Play();
}

void KorvaSoundManager::PlayMusic(std::string_view audioName, bool isLoop, float minLerpVolume,
                                  float maxLerpVolume, float duration) {
    // The old music stops before the lookup, so an unknown name leaves silence.
    StopAudioMusic();
    ClipPtr clip = GetAudio(audioName);
    if (!clip) return;
    fromLerp = minLerpVolume;
    toLerp = maxLerpVolume;
    lerpDuration = duration;
    // Taken from the same clock that Update reads, so elapsed time starts at zero.
    startLerp = world().clock.time();
    AudioSource* music = defaultAudioSourceMusic();
    if (!music) return;
    music->SetClip(clip);
    music->mute = shared_.is_music_muted;
    music->loop = isLoop;
    music->SetVolume(minLerpVolume); // the first frame starts from the fade's own level
    music->Play();
}

// Stops the default effects source as well as the music; StopAudioMusic stops the music alone.
void KorvaSoundManager::StopMusic() {
    StopAudioFx();
    StopAudioMusic();
}

void KorvaSoundManager::StopAudioFx() {
    if (AudioSource* fx = defaultAudioSourceFx()) fx->Stop();
}

void KorvaSoundManager::StopAudioMusic() {
    if (AudioSource* music = defaultAudioSourceMusic()) music->Stop();
}

// Holds the source only: a fade in progress goes on counting by the world clock.
void KorvaSoundManager::PauseMusic() {
    if (AudioSource* music = defaultAudioSourceMusic()) music->Pause();
}

void KorvaSoundManager::ContinueMusic() {
    if (AudioSource* music = defaultAudioSourceMusic()) music->UnPause();
}

void KorvaSoundManager::SetMute(bool isMute) {
    SetSoundMute(isMute);
    SetMusicMute(isMute);
}

void KorvaSoundManager::SetSoundMute(bool isMuted) {
    isFxMuted(isMuted);
    // Takes effect at once on the default source; sources on objects pick up the flag the next
    // time they play an effect.
    if (AudioSource* fx = defaultAudioSourceFx()) fx->mute = isMuted;
}

void KorvaSoundManager::SetMusicMute(bool isMuted) {
    isMusicMute(isMuted);
    if (AudioSource* music = defaultAudioSourceMusic()) music->mute = isMuted;
}

void KorvaSoundManager::SetSoundFxVolume(float volume) {
    soundFXVolume(volume);
    if (AudioSource* fx = defaultAudioSourceFx()) fx->SetVolume(volume);
}

void KorvaSoundManager::SetMusicVolme(float volume) {
    musicVolume(volume);
    // Applies to the music now loaded, while the stored value serves the next PlayMusic that takes
    // a source.
    if (AudioSource* music = defaultAudioSourceMusic()) music->SetVolume(volume);
}

} // namespace tenfold
