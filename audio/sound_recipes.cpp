/*
 * Keeps the table that ties each sound name to the voicing and numbers it is synthesised from. The
 * table is built at compile time and never changes. One function lends it out as a read-only view,
 * the other passes the same rows to the audio system of a world, so both always agree on the set
 * of sounds. No audio is made here.
 */
#include "audio/sound_recipes.h"

#include <array>

#include "engine/audio/audio_system.h"
#include "engine/scene/world.h"

namespace tenfold {

namespace {

using engine::audio::ClipRecipe;
using engine::audio::Voicing;

// Closes each note list, as the lists differ in length: GreenLight has two notes before it,
// RewardDailyx2 has seven.
constexpr int END = engine::audio::END_OF_NOTES;

// Pitches in hertz, tuned to A4 = 440: A3 is half of that, and C5 is twice C4 but for rounding.
constexpr float A3 = 220.0f, C4 = 261.63f, C5 = 523.25f, G4 = 392.0f;

// The size is written out, so it must change with the rows: a 41st row would not compile, and a
// row removed without lowering the count would leave a blank recipe at the end that gets
// registered too. Rows are filled by position, and fields left off the end keep their defaults.
// Only the Music rows set the last flag.
constexpr std::array<ClipRecipe, 40> RECIPES{{
    {"Running", Voicing::Ticks, 0.6f, 900, 3.33f, 0.5f},
    {"GunShoot", Voicing::Noise, 0.35f, 3000, 0, 0.9f},
    {"WinGame", Voicing::Arpeggio, 0.9f, C5, 0, 0.6f, {0, 4, 7, 12, END}},
    {"LoseGame", Voicing::Arpeggio, 1.0f, G4, 0, 0.6f, {0, -3, -6, -10, END}},
    {"WinConditions", Voicing::Arpeggio, 0.6f, C5, 0, 0.6f, {0, 7, 12, END}},
    {"AboutToLose", Voicing::Arpeggio, 0.8f, A3, 0, 0.6f, {0, -1, 0, -1, END}},
    {"HitBuyBullets", Voicing::Chirp, 0.2f, 1800, 600, 0.5f},
    {"Spin", Voicing::Ticks, 1.5f, 4000, 12, 0.5f},
    {"CollectSpin", Voicing::Arpeggio, 0.7f, C5 * 2, 0, 0.5f, {0, 4, 7, 12, 16, END}},
    {"CountDown", Voicing::Tone, 0.15f, 880, 0, 0.6f},
    {"SoundMap1", Voicing::Music, 4.0f, A3, 0, 0.35f, {0, 3, 7, 10, END}, true},
    {"SoundMap3", Voicing::Music, 4.0f, 196.0f, 0, 0.35f, {0, 5, 7, 12, END}, true},
    {"BrokenGlass", Voicing::Noise, 0.6f, 9000, 0, 0.8f},
    {"GreenLight", Voicing::Arpeggio, 0.5f, G4, 0, 0.6f, {0, 5, END}},
    {"RedLight", Voicing::Arpeggio, 0.5f, G4, 0, 0.6f, {5, 0, END}},
    {"Punch", Voicing::Noise, 0.15f, 500, 0, 0.9f},
    {"Bound", Voicing::Chirp, 0.3f, 200, 800, 0.6f},
    {"Land", Voicing::Noise, 0.12f, 350, 0, 0.8f},
    {"FireworkConfetti", Voicing::Ticks, 1.0f, 6000, 20, 0.5f},
    {"ShootingKnife", Voicing::Chirp, 0.25f, 2500, 900, 0.4f},
    {"KnifeHit", Voicing::Noise, 0.1f, 2000, 0, 0.8f},
    {"Firework", Voicing::Noise, 1.2f, 700, 0, 0.9f},
    {"MarbleThrow", Voicing::Chirp, 0.3f, 400, 1200, 0.4f},
    {"MarbleLanding", Voicing::Tone, 0.08f, 1500, 0, 0.6f},
    {"MarbleInHole", Voicing::Chirp, 0.35f, 900, 300, 0.6f},
    {"RewardDaily", Voicing::Arpeggio, 0.8f, C5, 0, 0.5f, {0, 4, 7, 11, 12, END}},
    {"RewardDailyx2", Voicing::Arpeggio, 1.0f, C5, 0, 0.5f, {0, 4, 7, 12, 16, 19, 24, END}},
    {"Slap", Voicing::Noise, 0.12f, 5000, 0, 0.9f},
    {"PaperDirt", Voicing::Noise, 0.25f, 800, 0, 0.7f},
    {"PaperPaper", Voicing::Noise, 0.2f, 2500, 0, 0.6f},
    {"PaperCorner", Voicing::Tone, 0.06f, 2200, 0, 0.5f},
    {"Clock", Voicing::Ticks, 1.0f, 3000, 2, 0.6f},
    {"riseText", Voicing::Chirp, 0.4f, 300, 1200, 0.5f},
    {"Swoosh", Voicing::Chirp, 0.3f, 1200, 300, 0.4f},
    {"Click", Voicing::Tone, 0.05f, 1200, 0, 0.5f},
    {"BG_Complete", Voicing::Music, 4.0f, C4, 0, 0.35f, {0, 4, 7, 12, END}, true},
    {"BG_Home", Voicing::Music, 4.0f, C4, 0, 0.3f, {0, 4, 7, 9, END}, true},
    {"BG_Win", Voicing::Music, 4.0f, C4, 0, 0.35f, {0, 4, 7, 11, END}, true},
    {"BG_Lose", Voicing::Music, 4.0f, A3, 0, 0.3f, {0, 3, 7, 8, END}, true},
    {"BG_Game", Voicing::Music, 4.0f, 196.0f, 0, 0.3f, {0, 3, 5, 7, END}, true},
}};

} // namespace

// The view points at the constant table itself, so it stays valid for the whole run and nothing is
// copied.
std::span<const ClipRecipe> SoundRecipes() {
    return RECIPES;
}

// Acts on the given world alone, so it has to run for a world before sounds are asked for there by
// name.
void RegisterSoundRecipes(engine::World& world) {
    world.System<engine::audio::AudioSystem>().clips.AddRecipes(RECIPES);
}

} // namespace tenfold
