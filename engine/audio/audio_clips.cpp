#include "engine/audio/audio_clips.h"

#include <algorithm>

namespace engine::audio {

ClipPtr AudioClips::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    ClipPtr made = Synthesize(name);
    if (made) clips_.emplace(std::string(name), made);
    return made;
}

bool AudioClips::Has(std::string_view name) const {
    if (clips_.count(name)) return true;
    auto names = GeneratedNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void AudioClips::Add(ClipPtr clip) {
    if (clip) clips_[clip->name()] = std::move(clip);
}

} // namespace engine::audio
