#pragma once
// A small recipe table for the engine's own tests: one recipe of each voicing.
#include "engine/audio/clip_recipe.h"

namespace engine::audio {

inline constexpr int END = END_OF_NOTES;

inline constexpr ClipRecipe TEST_RECIPES[] = {
    {"Beep", Voicing::Tone, 0.15f, 880, 0, 0.6f},
    {"Sweep", Voicing::Chirp, 0.3f, 200, 800, 0.6f},
    {"Burst", Voicing::Noise, 0.35f, 3000, 0, 0.9f},
    {"Chord", Voicing::Arpeggio, 0.9f, 523.25f, 0, 0.6f, {0, 4, 7, 12, END}},
    {"Ticker", Voicing::Ticks, 1.0f, 3000, 2, 0.6f},
    {"Bed", Voicing::Music, 4.0f, 261.63f, 0, 0.3f, {0, 4, 7, 9, END}, true},
    {"Drone", Voicing::Music, 4.0f, 220.0f, 0, 0.35f, {0, 3, 7, 10, END}, true},
};

} // namespace engine::audio
