/*
 * Turns a source's calls into voices of the world's AudioSystem. The source holds the settings and
 * the id of its main voice, while positions and one-shots live in the system. Volume, pitch and
 * pause changes only set fields here, which the system reads in its next PreUpdate.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine::audio {

AudioSystem& AudioSource::System() const {
    return world().System<AudioSystem>();
}

void AudioSource::SetVolume(float v) {
    // NaN is caught before the clamp and becomes silence; for pitch it becomes normal speed.
    volume_ = std::isnan(v) ? 0.0f : mathf::Clamp01(v);
}
void AudioSource::SetPitch(float p) {
    pitch_ = std::isnan(p) ? 1.0f : mathf::Clamp(p, 0.0f, 3.0f);
}

void AudioSource::SetClip(std::string_view name) {
    ClipPtr found = System().clips.Get(name);
    if (!found) {
        Log::Warning("audio: no clip named \"" + std::string(name) + "\" for " + gameObject().name());
        return;
    }
    SetClip(std::move(found));
}

void AudioSource::SetClip(ClipPtr clip) {
    // Setting the same clip again leaves it playing. A different one ends the main voice but not
    // the one-shots, and does not start by itself.
    if (main_ && clip != clip_) {
        System().StopVoice(main_);
        main_ = 0;
    }
    clip_ = std::move(clip);
}

bool AudioSource::CanPlay(std::string_view what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("audio: " + std::string(what) + " on " + gameObject().name() +
                 ", which is disabled or inactive");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!clip_) {
        Log::Warning("audio: play on " + gameObject().name() + ", which has no clip");
        return;
    }
    if (main_) System().StopVoice(main_);
    // Cleared before Start, which reads the flag into the new voice's first parameters.
    paused_ = false;
    main_ = System().Start(*this, clip_, 1.0f, false);
}

void AudioSource::Stop() {
    if (!gameObject().world().FindSystem<AudioSystem>()) return;
    System().StopAll(*this);
    main_ = 0;
    paused_ = false;
}

void AudioSource::Pause() {
    // The flag belongs to the source, so it holds its one-shots as well as the clip.
    paused_ = true;
}
void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    ClipPtr found = System().clips.Get(clipName);
    if (!found) {
        Log::Warning("audio: no clip named \"" + std::string(clipName) + "\" for " + gameObject().name());
        return;
    }
    PlayOneShot(std::move(found), volumeScale);
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (!CanPlay("one-shot")) return;
    if (!clip) {
        Log::Warning("audio: one-shot with no clip on " + gameObject().name());
        return;
    }
    // Has no upper limit: a scale of 1.5 on a source at volume 0.5 gives 0.75.
    const float scale = std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale);
    // The id is dropped, so a one-shot runs to its end or until StopAll.
    System().Start(*this, std::move(clip), scale, true);
}

bool AudioSource::isPlaying() const {
    auto* system = world().FindSystem<AudioSystem>();
    return !paused_ && system && system->AnyPlaying(*this);
}

double AudioSource::time() const {
    auto* system = world().FindSystem<AudioSystem>();
    // Follows the main voice alone; without one the time is 0, whatever one-shots are playing.
    const auto* voice = system && main_ ? system->Find(main_) : nullptr;
    return voice ? voice->position : 0.0;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioListener::OnEnable() {
    auto& list = world().System<AudioSystem>().listeners_;
    // Appending makes the order of enabling the order of preference in AudioSystem::Listener; a
    // listener enabled again goes to the back.
    list.emplace_back(this);
}

void AudioListener::OnDisable() {
    if (auto* system = world().FindSystem<AudioSystem>())
        std::erase(system->listeners_, Weak<AudioListener>(this));
}

} // namespace engine::audio
