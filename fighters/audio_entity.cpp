/*
 * Plays, pauses and stops a character's sources by clip name, skipping sources that have gone.
 * StopSound pauses rather than stops, which is why PlaySound must tell a paused source from an
 * idle one.
 */
#include "fighters/audio_entity.h"

namespace tenfold {

void AudioEntity::PlaySound(std::string_view soundName) {
    for (auto& weak : audioSources) {
        engine::audio::AudioSource* source = weak.Get();
        if (!source || source->clipName() != soundName) continue;
        if (source->isPaused())
            source->UnPause();
        else
            source->Play();
    }
}

void AudioEntity::StopSound(std::string_view soundName) {
    for (auto& weak : audioSources)
        if (auto* source = weak.Get(); source && source->clipName() == soundName) source->Pause();
}

void AudioEntity::StopAllSound() {
    for (auto& weak : audioSources)
        if (auto* source = weak.Get()) source->Stop();
}

} // namespace tenfold
