#include "audio/audio_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/prefs.h"

namespace tenfold {

engine::Weak<AudioManager> AudioManager::ins;

void AudioManager::Awake() {
    if (AudioManager* first = ins.Get(); first && first != this) {
        // Deactivated first so the copy's sources never play before it is gone.
        gameObject().SetActive(false);
        world().Destroy(&gameObject());
        return;
    }
    ins = this;
    current = this;
    world().DontDestroyOnLoad(&gameObject());
    // Numbered now rather than at start, so a request made before the first frame
    // already finds its source.
    for (std::size_t i = 0; i < sounds.size(); ++i) sounds[i].number = static_cast<int>(i);
}

void AudioManager::Start() {
    MuteSound(Prefs::SAVESOUND() == 1);
    MuteSFX(Prefs::SAVEVIBRATE() == 1);
}

void AudioManager::OnDestroy() {
    if (ins.Get() != this) return;
    ins.Reset();
    if (current.Get() == this) current.Reset();
}

const Sound* AudioManager::Find(std::string_view nameSound) const {
    for (const Sound& sound : sounds)
        if (sound.name == nameSound) return &sound;
    return nullptr;
}

engine::audio::AudioSource* AudioManager::SourceOf(const Sound& sound) const {
    const auto index = static_cast<std::size_t>(sound.number);
    engine::audio::AudioSource* source =
        sound.number >= 0 && index < audioSourceOncePlay.size() ? audioSourceOncePlay[index].Get() : nullptr;
    if (!source) engine::Log::Warning("AudioManager: no audio source for sound " + sound.name);
    return source;
}

void AudioManager::PlayOther(std::string_view nameSound) {
    if (Prefs::SAVESOUND() == 1) return;
    const Sound* sound = Find(nameSound);
    if (!sound) return;
    engine::audio::AudioSource* source = SourceOf(*sound);
    if (!source) return;
    if (!sound->clip) {
        engine::Log::Warning("AudioManager: sound " + sound->name + " has no clip");
        return;
    }
    source->loop = sound->loop;
    source->SetClip(sound->clip);
    source->Play();
}

void AudioManager::StopOther(std::string_view nameSound) {
    const Sound* sound = Find(nameSound);
    if (!sound) return;
    if (engine::audio::AudioSource* source = SourceOf(*sound)) source->Stop();
}

void AudioManager::StopAllSound() {
    for (auto& source : audioSourceOncePlay)
        if (source) source->Stop();
}

void AudioManager::Click() {
    if (Prefs::SAVEVIBRATE() == 1) return;
    if (sourceClick) sourceClick->Play();
}

void AudioManager::PlayBackGround() {
    if (sourceBackGround && !sourceBackGround->isPlaying()) sourceBackGround->Play();
}

void AudioManager::StopBackGround() {
    if (sourceBackGround) sourceBackGround->Stop();
}

void AudioManager::PlayWinBG() {
    if (sourceBackGroundWin) sourceBackGroundWin->Play();
}

void AudioManager::StopWinBackGround() {
    if (sourceBackGroundWin) sourceBackGroundWin->Stop();
}

void AudioManager::PlayLoseBG() {
    if (sourceBackGroundLose) sourceBackGroundLose->Play();
}

void AudioManager::StopLoseBackGround() {
    if (sourceBackGroundLose) sourceBackGroundLose->Stop();
}

void AudioManager::MuteSound(bool state) {
    for (auto* source : {sourceBackGround.Get(), sourceBackGroundWin.Get(), sourceBackGroundLose.Get()})
        if (source) source->mute = state;
}

void AudioManager::MuteSFX(bool state) {
    for (auto& source : audioSourceOncePlay)
        if (source) source->mute = state;
}

void AudioManager::CreateSound() {
    sounds.clear();
    for (const auto& clip : audioClips) {
        if (!clip) continue;
        Sound sound(clip->name(), clip, false);
        sound.number = static_cast<int>(sounds.size());
        sounds.push_back(std::move(sound));
    }
}

} // namespace tenfold
