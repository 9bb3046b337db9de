// Sound design in a table: each name is a short recipe, rendered with a seeded noise
// source so that a clip is the same everywhere.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_clips.h"

namespace engine::audio {

namespace {

enum class Kind { Tone, Chirp, Noise, Arpeggio, Ticks, Music };

constexpr int END = 99; // ends a note list

struct Recipe {
    std::string_view name;
    Kind kind;
    float seconds;
    float f0; // Hz: the pitch, the start of a sweep, or a noise filter's cut-off
    float f1; // Hz: the end of a sweep; for ticks, ticks per second
    float gain;
    std::array<int, 8> notes{END}; // semitones above f0, for arpeggios and music
    bool music = false;
};

constexpr float A3 = 220.0f, C4 = 261.63f, C5 = 523.25f, G4 = 392.0f;

constexpr std::array<Recipe, 40> RECIPES{{
    {"Running", Kind::Ticks, 0.6f, 900, 3.33f, 0.5f},
    {"GunShoot", Kind::Noise, 0.35f, 3000, 0, 0.9f},
    {"WinGame", Kind::Arpeggio, 0.9f, C5, 0, 0.6f, {0, 4, 7, 12, END}},
    {"LoseGame", Kind::Arpeggio, 1.0f, G4, 0, 0.6f, {0, -3, -6, -10, END}},
    {"WinConditions", Kind::Arpeggio, 0.6f, C5, 0, 0.6f, {0, 7, 12, END}},
    {"AboutToLose", Kind::Arpeggio, 0.8f, A3, 0, 0.6f, {0, -1, 0, -1, END}},
    {"HitBuyBullets", Kind::Chirp, 0.2f, 1800, 600, 0.5f},
    {"Spin", Kind::Ticks, 1.5f, 4000, 12, 0.5f},
    {"CollectSpin", Kind::Arpeggio, 0.7f, C5 * 2, 0, 0.5f, {0, 4, 7, 12, 16, END}},
    {"CountDown", Kind::Tone, 0.15f, 880, 0, 0.6f},
    {"SoundMap1", Kind::Music, 4.0f, A3, 0, 0.35f, {0, 3, 7, 10, END}, true},
    {"SoundMap3", Kind::Music, 4.0f, 196.0f, 0, 0.35f, {0, 5, 7, 12, END}, true},
    {"BrokenGlass", Kind::Noise, 0.6f, 9000, 0, 0.8f},
    {"GreenLight", Kind::Arpeggio, 0.5f, G4, 0, 0.6f, {0, 5, END}},
    {"RedLight", Kind::Arpeggio, 0.5f, G4, 0, 0.6f, {5, 0, END}},
    {"Punch", Kind::Noise, 0.15f, 500, 0, 0.9f},
    {"Bound", Kind::Chirp, 0.3f, 200, 800, 0.6f},
    {"Land", Kind::Noise, 0.12f, 350, 0, 0.8f},
    {"FireworkConfetti", Kind::Ticks, 1.0f, 6000, 20, 0.5f},
    {"ShootingKnife", Kind::Chirp, 0.25f, 2500, 900, 0.4f},
    {"KnifeHit", Kind::Noise, 0.1f, 2000, 0, 0.8f},
    {"Firework", Kind::Noise, 1.2f, 700, 0, 0.9f},
    {"MarbleThrow", Kind::Chirp, 0.3f, 400, 1200, 0.4f},
    {"MarbleLanding", Kind::Tone, 0.08f, 1500, 0, 0.6f},
    {"MarbleInHole", Kind::Chirp, 0.35f, 900, 300, 0.6f},
    {"RewardDaily", Kind::Arpeggio, 0.8f, C5, 0, 0.5f, {0, 4, 7, 11, 12, END}},
    {"RewardDailyx2", Kind::Arpeggio, 1.0f, C5, 0, 0.5f, {0, 4, 7, 12, 16, 19, 24, END}},
    {"Slap", Kind::Noise, 0.12f, 5000, 0, 0.9f},
    {"PaperDirt", Kind::Noise, 0.25f, 800, 0, 0.7f},
    {"PaperPaper", Kind::Noise, 0.2f, 2500, 0, 0.6f},
    {"PaperCorner", Kind::Tone, 0.06f, 2200, 0, 0.5f},
    {"Clock", Kind::Ticks, 1.0f, 3000, 2, 0.6f},
    {"riseText", Kind::Chirp, 0.4f, 300, 1200, 0.5f},
    {"Swoosh", Kind::Chirp, 0.3f, 1200, 300, 0.4f},
    {"Click", Kind::Tone, 0.05f, 1200, 0, 0.5f},
    {"BG_Complete", Kind::Music, 4.0f, C4, 0, 0.35f, {0, 4, 7, 12, END}, true},
    {"BG_Home", Kind::Music, 4.0f, C4, 0, 0.3f, {0, 4, 7, 9, END}, true},
    {"BG_Win", Kind::Music, 4.0f, C4, 0, 0.35f, {0, 4, 7, 11, END}, true},
    {"BG_Lose", Kind::Music, 4.0f, A3, 0, 0.3f, {0, 3, 7, 8, END}, true},
    {"BG_Game", Kind::Music, 4.0f, 196.0f, 0, 0.3f, {0, 3, 5, 7, END}, true},
}};

constexpr float TWO_PI = 6.28318530717958647692f;

// xorshift32 seeded from the name: deterministic, and different per clip.
class Noise {
public:
    explicit Noise(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (unsigned char ch : name) h = (h ^ ch) * 16777619u;
        state_ = h ? h : 1;
    }
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t state_;
};

float Semitones(float f, int s) {
    return f * std::exp2(static_cast<float>(s) / 12.0f);
}

// A plucked note: quick attack, exponential fall, silent at its end so notes chain cleanly.
float Envelope(float t, float length) {
    if (t < 0 || t >= length) return 0;
    const float attack = std::min(0.005f, length * 0.1f);
    const float rise = t < attack ? t / attack : 1.0f;
    const float fall = std::exp(-4.0f * t / length) * (1.0f - t / length);
    return rise * fall;
}

float Voice(float phase) {
    return std::sin(phase) + 0.3f * std::sin(2 * phase) + 0.1f * std::sin(3 * phase);
}

std::size_t NoteCount(const Recipe& r) {
    std::size_t n = 0;
    while (n < r.notes.size() && r.notes[n] != END) ++n;
    return n;
}

void Render(const Recipe& r, std::vector<float>& out, Noise& noise) {
    const float dt = 1.0f / SAMPLE_RATE;
    const std::size_t count = out.size();
    switch (r.kind) {
    case Kind::Tone:
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            out[i] = Voice(TWO_PI * r.f0 * t) * Envelope(t, r.seconds);
        }
        break;
    case Kind::Chirp: {
        float phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            const float f = r.f0 * std::pow(r.f1 / r.f0, t / r.seconds);
            phase += TWO_PI * f * dt;
            out[i] = std::sin(phase) * Envelope(t, r.seconds);
        }
        break;
    }
    case Kind::Noise: {
        // One-pole low-pass: the cut-off shapes a thump (low) or a crack (high).
        const float k = 1.0f - std::exp(-TWO_PI * r.f0 * dt);
        float y = 0;
        for (std::size_t i = 0; i < count; ++i) {
            y += k * (noise.Next() - y);
            out[i] = y * Envelope(static_cast<float>(i) * dt, r.seconds) * 2.0f;
        }
        break;
    }
    case Kind::Ticks: {
        const float period = 1.0f / r.f1;
        const float k = 1.0f - std::exp(-TWO_PI * r.f0 * dt);
        float y = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            y += k * (noise.Next() - y);
            out[i] = y * Envelope(std::fmod(t, period), std::min(0.03f, period)) * 3.0f;
        }
        break;
    }
    case Kind::Arpeggio: {
        const std::size_t n = std::max<std::size_t>(1, NoteCount(r));
        const float step = r.seconds / static_cast<float>(n);
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            const std::size_t note = std::min(n - 1, static_cast<std::size_t>(t / step));
            const float local = t - static_cast<float>(note) * step;
            out[i] = Voice(TWO_PI * Semitones(r.f0, r.notes[note]) * local) * Envelope(local, step);
        }
        break;
    }
    case Kind::Music: {
        // Eight beats: a bass note on each, the chord's notes as eighths above it.
        const std::size_t n = std::max<std::size_t>(1, NoteCount(r));
        const float beat = r.seconds / 8.0f, eighth = beat / 2.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            const float inBeat = std::fmod(t, beat), inEighth = std::fmod(t, eighth);
            const auto e = static_cast<std::size_t>(t / eighth);
            const auto b = static_cast<std::size_t>(t / beat);
            const int bassNote =
                (b / 2) % 2 ? r.notes[std::min<std::size_t>(1, n - 1)] - 12 : r.notes[0] - 12;
            const float bass = Voice(TWO_PI * Semitones(r.f0, bassNote) * inBeat) * Envelope(inBeat, beat);
            const float lead = std::sin(TWO_PI * Semitones(r.f0, r.notes[e % n] + 12) * inEighth) *
                               Envelope(inEighth, eighth);
            out[i] = 0.6f * bass + 0.4f * lead;
        }
        break;
    }
    }
    for (auto& s : out) s = std::clamp(s * r.gain, -1.0f, 1.0f);
}

const Recipe* FindRecipe(std::string_view name) {
    for (auto& r : RECIPES)
        if (r.name == name) return &r;
    return nullptr;
}

std::array<std::string_view, RECIPES.size()> Names() {
    std::array<std::string_view, RECIPES.size()> names{};
    for (std::size_t i = 0; i < RECIPES.size(); ++i) names[i] = RECIPES[i].name;
    return names;
}

} // namespace

ClipPtr Synthesize(std::string_view name) {
    const Recipe* r = FindRecipe(name);
    if (!r) return nullptr;
    std::vector<float> samples(static_cast<std::size_t>(std::lround(r->seconds * SAMPLE_RATE)));
    Noise noise(name);
    Render(*r, samples, noise);
    return std::make_shared<const AudioClip>(std::string(name), std::move(samples));
}

std::span<const std::string_view> AudioClips::GeneratedNames() {
    static const auto names = Names();
    return names;
}

bool AudioClips::IsMusic(std::string_view name) {
    const Recipe* r = FindRecipe(name);
    return r && r->music;
}

} // namespace engine::audio
