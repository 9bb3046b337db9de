#pragma once
// Clips by name. Every sound name the game plays, and a few looping music beds, are
// synthesised here on first use (tones, chirps, noise bursts), the same samples on every
// machine and every run. Loaded clips can be added and replace a generated one.
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

class AudioClips {
public:
    // None for a name nobody knows.
    ClipPtr Get(std::string_view name);
    bool Has(std::string_view name) const;
    void Add(ClipPtr clip);

    // The names that can be generated, effects first, then the music beds.
    static std::span<const std::string_view> GeneratedNames();
    static bool IsMusic(std::string_view name);

private:
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

// The synthesis itself, exposed for tests.
ClipPtr Synthesize(std::string_view name);

} // namespace engine::audio
