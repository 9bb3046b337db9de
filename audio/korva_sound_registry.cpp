// The keyed registries of KorvaSoundManager: video sources and effect sources.
#include <vector>

#include "audio/korva_sound_manager.h"

namespace tenfold {

namespace {

using Registry = std::map<std::string, engine::Weak<engine::audio::AudioSource>, std::less<>>;

// An existing key keeps its first source, since try_emplace changes nothing when the key is there.
// That holds even when the source has since gone: the key becomes free again only once its entry
// is erased.
void Add(Registry& registry, std::string_view key, engine::audio::AudioSource* source) {
    if (key.empty() || !source) return;
    registry.try_emplace(std::string(key), source);
}

// Calls `fn` on every live source, then drops the dead ones: erasing while walking the
// map would pull the ground from under the walk.
template <class Fn> void ForEachLive(Registry& registry, Fn fn) {
    // Holds copies of the keys, so each one stays valid while its own map entry is being erased.
    std::vector<std::string> dead;
    for (auto& [key, source] : registry) {
        if (auto* live = source.Get())
            fn(*live);
        else
            dead.push_back(key);
    }
    for (const std::string& key : dead) registry.erase(key);
}

} // namespace

void KorvaSoundManager::RegisterVideoSound(std::string_view key, AudioSource* source) {
    Add(dic_AudioSource, key, source);
}

// Stores the level first, then pushes it to the sources registered at this moment. Add leaves a
// source's volume as it finds it.
void KorvaSoundManager::SetVolumeVideo(float volume) {
    videoVolume(volume);
    ForEachLive(dic_AudioSource, [volume](AudioSource& source) { source.SetVolume(volume); });
}

// The answer is the source's mute flag. For a source that has gone, the first call erases the
// entry and returns false, so a second call with the same key finds nothing and returns true.
bool KorvaSoundManager::GetStatusAudioSource(std::string_view key) {
    if (key.empty()) return true;
    auto it = dic_AudioSource.find(key);
    if (it == dic_AudioSource.end()) return true;
    AudioSource* source = it->second.Get();
    if (!source) {
        dic_AudioSource.erase(it);
        return false;
    }
    return source->mute;
}

void KorvaSoundManager::MuteSoundVideo(std::string_view key, bool is_mute) {
    auto it = dic_AudioSource.find(key);
    if (it == dic_AudioSource.end()) return;
    if (AudioSource* source = it->second.Get())
        source->mute = is_mute;
    else
        dic_AudioSource.erase(it);
}

void KorvaSoundManager::AddDefaultSFX() {
    if (_checkAdd) return;
    AudioSource* fx = defaultAudioSourceFx();
    if (!fx) return; // tried again once the scene gives one
    Add(dict_AudioSourceSFX, "default", fx);
    _checkAdd = true;
}

// The default source goes in first, so when there is one, a caller who registers under "default"
// cannot take its place.
void KorvaSoundManager::RegisterSFX(std::string_view key, AudioSource* source) {
    AddDefaultSFX();
    Add(dict_AudioSourceSFX, key, source);
}

void KorvaSoundManager::PlaySFX(std::string_view key, std::string_view soundfx, float volume, bool loop) {
    if (key.empty()) return;
    auto it = dict_AudioSourceSFX.find(key);
    if (it == dict_AudioSourceSFX.end()) return;
    // Clip and source are both checked before anything is changed, so an unknown clip name leaves
    // the source playing as it was.
    ClipPtr clip = GetAudio(soundfx);
    AudioSource* source = it->second.Get();
    if (!clip || !source) return;
    source->mute = false;
    // The volume is set as given, not scaled by the shared effect volume.
    source->SetVolume(volume);
    source->SetClip(clip);
    source->Play();
    source->loop = loop;
}

void KorvaSoundManager::SetVolumeSFX(float volume) {
    soundFXVolume(volume);
    ForEachLive(dict_AudioSourceSFX, [volume](AudioSource& source) { source.SetVolume(volume); });
}

void KorvaSoundManager::MuteSFX(std::string_view key, bool is_mute) {
    auto it = dict_AudioSourceSFX.find(key);
    if (it == dict_AudioSourceSFX.end()) return;
    // A dead entry stays here; the next walk by ForEachLive drops it.
    if (AudioSource* source = it->second.Get()) source->mute = is_mute;
}

// Sets the flag on the registered sources only; the shared, persisted effect mute flag keeps its
// value.
void KorvaSoundManager::MuteSFX(bool is_mute) {
    ForEachLive(dict_AudioSourceSFX, [is_mute](AudioSource& source) { source.mute = is_mute; });
}

} // namespace tenfold
