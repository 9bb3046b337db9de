// The synthesiser: a recipe's voicing rendered sample by sample, with a noise source
// seeded from the recipe's name so that a clip is the same everywhere.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/clip_recipe.h"

namespace engine::audio {

namespace {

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

std::size_t NoteCount(const ClipRecipe& r) {
    std::size_t n = 0;
    while (n < r.notes.size() && r.notes[n] != END_OF_NOTES) ++n;
    return n;
}

void Render(const ClipRecipe& r, std::vector<float>& out, Noise& noise) {
    const float dt = 1.0f / SAMPLE_RATE;
    const std::size_t count = out.size();
    switch (r.voicing) {
    case Voicing::Tone:
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            out[i] = Voice(TWO_PI * r.f0 * t) * Envelope(t, r.seconds);
        }
        break;
    case Voicing::Chirp: {
        float phase = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const float t = static_cast<float>(i) * dt;
            const float f = r.f0 * std::pow(r.f1 / r.f0, t / r.seconds);
            phase += TWO_PI * f * dt;
            out[i] = std::sin(phase) * Envelope(t, r.seconds);
        }
        break;
    }
    case Voicing::Noise: {
        // One-pole low-pass: the cut-off shapes a thump (low) or a crack (high).
        const float k = 1.0f - std::exp(-TWO_PI * r.f0 * dt);
        float y = 0;
        for (std::size_t i = 0; i < count; ++i) {
            y += k * (noise.Next() - y);
            out[i] = y * Envelope(static_cast<float>(i) * dt, r.seconds) * 2.0f;
        }
        break;
    }
    case Voicing::Ticks: {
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
    case Voicing::Arpeggio: {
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
    case Voicing::Music: {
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

} // namespace

ClipPtr Synthesize(const ClipRecipe& recipe) {
    const auto count = static_cast<std::size_t>(std::max(0L, std::lround(recipe.seconds * SAMPLE_RATE)));
    // Rendered when first mixed: a table of beds costs nothing at start-up. The name is
    // copied, as the clip may outlive the recipe table.
    auto render = [recipe, name = std::string(recipe.name)](std::vector<float>& out) {
        ClipRecipe r = recipe;
        r.name = name;
        Noise noise(r.name);
        Render(r, out, noise);
    };
    return std::make_shared<const AudioClip>(std::string(recipe.name), count, std::move(render));
}

} // namespace engine::audio
