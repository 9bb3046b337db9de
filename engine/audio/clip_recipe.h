#pragma once
// A sound as data: a short recipe the synthesiser renders with a noise source seeded from
// the recipe's name, so a clip comes out the same everywhere. Whoever owns the sounds
// hands a table of these to the world's clips.
#include <array>
#include <string_view>

#include "engine/audio/audio_clip.h"

namespace engine::audio {

enum class Voicing { Tone, Chirp, Noise, Arpeggio, Ticks, Music };

inline constexpr int END_OF_NOTES = 99; // ends a note list

struct ClipRecipe {
    std::string_view name;
    Voicing voicing;
    float seconds;
    float f0; // Hz: the pitch, the start of a sweep, or a noise filter's cut-off
    float f1; // Hz: the end of a sweep; for ticks, ticks per second
    float gain;
    std::array<int, 8> notes{END_OF_NOTES}; // semitones above f0, for arpeggios and music
    bool music = false;                     // a looping bed rather than a one-shot
};

ClipPtr Synthesize(const ClipRecipe& recipe);

} // namespace engine::audio
