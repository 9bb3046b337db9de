/*
 * Places primitives and particle bursts for the scene and computes two sounds sample by sample.
 * Shape and Burst pass their arguments straight to the engine's visual helpers and return what was
 * made, so the caller can go on adjusting it. The clip makers fill a vector with one float per
 * sample at the engine's rate and move it into a shared, read-only clip.
 */
#include "minigames/red_light_green_light/red_light_looks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold::redlight {

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          const Placement& at, const std::shared_ptr<engine::visual::Material>& material) {
    return engine::visual::PlacePrimitive(parent, name, type, at, material);
}

engine::visual::ParticleSystem* Burst(engine::GameObject* parent, const char* name, engine::Vector3 local,
                                      engine::Color color, int count, float speed, float size, float life) {
    return engine::visual::CreateBurst(parent, name, local, color, count, speed, size, life);
}

engine::audio::ClipPtr TickingClip(const std::string& name, float seconds, float ticksPerSecond) {
    const int total = static_cast<int>(seconds * engine::audio::SAMPLE_RATE);
    // Cut to whole samples, this must come out at least 1, because the loop takes a remainder by
    // it.
    const int period = static_cast<int>(engine::audio::SAMPLE_RATE / ticksPerSecond);
    const int tick = engine::audio::SAMPLE_RATE / 50; // 20 ms of tone each
    std::vector<float> samples(static_cast<std::size_t>(total));
    for (int i = 0; i < total; ++i) {
        const int into = i % period;
        // The tone falls in a straight line from 0.5 to nothing over its 20 ms; the rest of the
        // period keeps the vector's zeros, which is silence.
        if (into < tick)
            samples[static_cast<std::size_t>(i)] =
                0.5f * std::sin(2 * engine::PI * 1600.0f * i / engine::audio::SAMPLE_RATE) *
                (1.0f - static_cast<float>(into) / tick);
    }
    return std::make_shared<const engine::audio::AudioClip>(name, std::move(samples));
}

engine::audio::ClipPtr BlastClip(const std::string& name) {
    const int total = engine::audio::SAMPLE_RATE; // one second
    std::vector<float> samples(static_cast<std::size_t>(total));
    std::uint32_t noise = 0x1234567u; // fixed, so every run sounds the same
    float low = 0;
    for (int i = 0; i < total; ++i) {
        noise = noise * 1664525u + 1013904223u;
        // The top 24 bits give 0 to just under 1, stretched here to -1 to just under 1.
        const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        low += (white - low) * 0.08f; // a rumble rather than a hiss
        // At the last sample this is about 0.018, so the clip ends close to silence.
        const float fade = std::exp(-4.0f * i / engine::audio::SAMPLE_RATE);
        samples[static_cast<std::size_t>(i)] = std::clamp(low * 3.0f * fade, -1.0f, 1.0f);
    }
    return std::make_shared<const engine::audio::AudioClip>(name, std::move(samples));
}

} // namespace tenfold::redlight
