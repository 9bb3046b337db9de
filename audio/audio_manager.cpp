/*
 * Plays sounds by name from a table and runs the music and click through sources of their own. A
 * table entry's number is the index of its source in audioSourceOncePlay, so the two lists must
 * stay in the same order. A named request finds the entry, checks the saved setting, fetches the
 * source, then logs and plays. Awake has to run first, because it claims the shared instance and
 * numbers the entries.
 */
#include "audio/audio_manager.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "shell/prefs.h"

namespace tenfold {

engine::Weak<AudioManager> AudioManager::ins;

namespace {

// One line a start or stop, with or without a sound device, so a headless run's log
// tells what the player would have heard.
void Announce(std::string_view verb, std::string_view name) {
    engine::Log::Info("sound: " + std::string(verb) + " " + std::string(name));
}

// A bed or a footstep loop asked for again while it plays is no new start.
bool Repeats(const engine::audio::AudioSource& source, bool loop) {
    // Both the request and the source must loop; a short sound asked for twice starts again and is
    // logged twice.
    return loop && source.loop && source.isPlaying();
}

// A muted source is still started, so it runs silently and is logged as "muted" even if it loops.
void Begin(engine::audio::AudioSource& source, std::string_view name) {
    Announce(source.mute ? "muted" : source.loop ? "loop" : "play", name);
    source.Play();
}

void Halt(engine::audio::AudioSource* source, std::string_view name) {
    if (!source) return;
    // Logged before the stop, since afterwards the source no longer tells whether it was playing.
    if (source->isPlaying()) Announce("stop", name);
    source->Stop();
}

} // namespace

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

// The saved values are off switches: 1 mutes, anything else leaves the sources audible.
void AudioManager::Start() {
    MuteSound(Prefs::SAVESOUND() == 1);
    MuteSFX(Prefs::SAVEVIBRATE() == 1);
}

void AudioManager::OnDestroy() {
    // A rejected copy is destroyed too and ends here, so it cannot clear the surviving manager's
    // registration.
    if (ins.Get() != this) return;
    ins.Reset();
    // Cleared only while it still points here, so a player registered later is left in place.
    if (current.Get() == this) current.Reset();
}

// With duplicate names the first entry wins. The pointer leads into the table and is good only
// until the table changes.
const Sound* AudioManager::Find(std::string_view nameSound) const {
    for (const Sound& sound : sounds)
        if (sound.name == nameSound) return &sound;
    return nullptr;
}

// A negative number, an index past the list and a source that no longer exists all give null and a
// warning.
engine::audio::AudioSource* AudioManager::SourceOf(const Sound& sound) const {
    const auto index = static_cast<std::size_t>(sound.number);
    engine::audio::AudioSource* source =
        sound.number >= 0 && index < audioSourceOncePlay.size() ? audioSourceOncePlay[index].Get() : nullptr;
    if (!source) engine::Log::Warning("AudioManager: no audio source for sound " + sound.name);
    return source;
}

void AudioManager::PlayOther(std::string_view nameSound) {
    // Looked up before the setting is read, so an unknown name writes nothing even when sound is
    // off.
    const Sound* sound = Find(nameSound);
    if (!sound) return;
    // Read on each request, so a changed setting holds for the next sound; table sounds already
    // playing are not touched here.
    if (Prefs::SAVESOUND() == 1) {
        Announce("muted", sound->name);
        return;
    }
    engine::audio::AudioSource* source = SourceOf(*sound);
    if (!source) return;
    if (!sound->clip) {
        engine::Log::Warning("AudioManager: sound " + sound->name + " has no clip");
        return;
    }
    // Must be worked out before the next lines overwrite the source's loop flag and clip. A
    // different clip on the same source counts as a new start.
    const bool repeat = Repeats(*source, sound->loop) && source->clip() == sound->clip;
    source->loop = sound->loop;
    source->SetClip(sound->clip);
    if (repeat) {
        // The source is still told to play; just the log line is left out.
        source->Play();
        return;
    }
    Begin(*source, sound->name);
}

void AudioManager::StopOther(std::string_view nameSound) {
    const Sound* sound = Find(nameSound);
    if (!sound) return;
    Halt(SourceOf(*sound), sound->name);
}

void AudioManager::StopAllSound() {
    for (std::size_t i = 0; i < audioSourceOncePlay.size(); ++i) {
        engine::audio::AudioSource* source = audioSourceOncePlay[i].Get();
        if (!source) continue;
        // A source beyond the end of the table has no entry name, so its clip's name is logged.
        Halt(source, i < sounds.size() ? sounds[i].name : source->clipName());
    }
}

void AudioManager::Click() {
    // MuteSFX does not reach the click source, so the setting is checked here on each click.
    if (Prefs::SAVEVIBRATE() == 1) {
        if (sourceClick) Announce("muted", sourceClick->clipName());
        return;
    }
    if (sourceClick) Begin(*sourceClick, sourceClick->clipName());
}

void AudioManager::PlayBackGround() {
    if (sourceBackGround && !sourceBackGround->isPlaying())
        Begin(*sourceBackGround, sourceBackGround->clipName());
}

void AudioManager::StopBackGround() {
    if (sourceBackGround) Halt(sourceBackGround.Get(), sourceBackGround->clipName());
}

void AudioManager::PlayWinBG() {
    if (sourceBackGroundWin) Begin(*sourceBackGroundWin, sourceBackGroundWin->clipName());
}

void AudioManager::StopWinBackGround() {
    if (sourceBackGroundWin) Halt(sourceBackGroundWin.Get(), sourceBackGroundWin->clipName());
}

void AudioManager::PlayLoseBG() {
    if (sourceBackGroundLose) Begin(*sourceBackGroundLose, sourceBackGroundLose->clipName());
}

void AudioManager::StopLoseBackGround() {
    if (sourceBackGroundLose) Halt(sourceBackGroundLose.Get(), sourceBackGroundLose->clipName());
}

// Sets a flag without starting or stopping anything.
void AudioManager::MuteSound(bool state) {
    for (auto* source : {sourceBackGround.Get(), sourceBackGroundWin.Get(), sourceBackGroundLose.Get()})
        if (source) source->mute = state;
}

void AudioManager::MuteSFX(bool state) {
    for (auto& source : audioSourceOncePlay)
        if (source) source->mute = state;
}

// Numbers count the clips kept, not their places in the input: clips A, null, B become entries 0
// and 1. The list of sources is not touched, so it must be authored to match. All entries are made
// as non-looping.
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
