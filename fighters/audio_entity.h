#pragma once
// A character's own bank of sound sources, each holding one clip, played by clip name
// (exact, case-sensitive). A name no source holds does nothing.
#include <string_view>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"
#include "fighters/audio_entity_name.h"

namespace tenfold {

class AudioEntity final : public engine::Component {
public:
    std::vector<engine::Weak<engine::audio::AudioSource>> audioSources;

    // Every source of that clip plays; a paused one resumes where it was.
    void PlaySound(std::string_view soundName);
    // Every source of that clip pauses, keeping its place.
    void StopSound(std::string_view soundName);
    void StopAllSound();
};

} // namespace tenfold
