#pragma once
// One entry of the sound player's table: callers ask for it by `name`, and it plays on
// the source at index `number` of the player's source list.
#include <string>

#include "engine/audio/audio_clip.h"

namespace tenfold {

struct Sound {
    std::string name;
    int number = 0; // index in the table, which is also the index of its source
    engine::audio::ClipPtr clip;
    float volume = 1.0f; // kept for scene data; playing does not apply it
    float pitch = 1.0f;  // kept for scene data; playing does not apply it
    bool loop = false;
    bool playAwake = false; // unused

    Sound() = default;
    Sound(std::string names, engine::audio::ClipPtr soundClip, bool isLoop)
        : name(std::move(names)), clip(std::move(soundClip)), loop(isLoop) {}
};

} // namespace tenfold
