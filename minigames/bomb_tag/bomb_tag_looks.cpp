/*
 * Makes the coloured shapes, particle effects and generated sounds that the scene builders ask
 * for. Materials are cached by name in the palette, while shapes and effects are created under the
 * parent they are given. The sound recipes fill a buffer of samples one by one and wrap it as an
 * unchanging clip.
 */
#include "minigames/bomb_tag/bomb_tag_looks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/scene/world.h"
#include "engine/visual/primitive.h"
#include "engine/visual/renderer.h"

namespace tenfold::bombtag {

using engine::audio::SAMPLE_RATE;

std::shared_ptr<engine::visual::Material> Palette::operator()(const std::string& name, engine::Color color) {
    // A new name inserts an empty pointer, filled just below. The first colour given for a name
    // wins; later calls get the same material and their colour is ignored.
    auto& found = paints_[name];
    if (!found) {
        found = std::make_shared<engine::visual::Material>(name);
        found->SetColor(color);
    }
    return found;
}

engine::GameObject* Shape(engine::GameObject* parent, const char* name, engine::visual::PrimitiveType type,
                          engine::Vector3 at, engine::Vector3 scale,
                          const std::shared_ptr<engine::visual::Material>& look, engine::Vector3 euler) {
    engine::GameObject* go = engine::visual::CreatePrimitive(parent->world(), type, name, parent);
    go->transform().SetLocalPosition(at);
    go->transform().SetLocalScale(scale);
    go->transform().SetLocalEulerAngles(euler);
    go->GetComponent<engine::visual::MeshRenderer>()->SetSharedMaterial(look);
    return go;
}

engine::visual::ParticleSystem* Particles(engine::GameObject* parent, const char* name, engine::Vector3 at,
                                          const Effect& e) {
    // Works on a copy, since the caller's effect is const; any rotation set in it is overwritten.
    engine::visual::ParticleLook look = e;
    look.euler = {-90, 0, 0}; // upwards
    return engine::visual::CreateParticles(parent, name, at, look);
}

static engine::audio::ClipPtr Clip(const std::string& name, std::vector<float> samples) {
    return std::make_shared<const engine::audio::AudioClip>(name, std::move(samples));
}

engine::audio::ClipPtr TickClip(const std::string& name, float ticksPerSecond) {
    // The rate must be above 0, and whole for an even loop: 2.5 would click at 0, 0.4 and 0.8
    // seconds, then again after only 0.2 when the clip restarts.
    const int period = static_cast<int>(SAMPLE_RATE / ticksPerSecond);
    const int tick = SAMPLE_RATE / 60;
    std::vector<float> samples(static_cast<std::size_t>(SAMPLE_RATE)); // one second, looped
    for (int i = 0; i < SAMPLE_RATE; ++i)
        if (int into = i % period; into < tick)
            samples[static_cast<std::size_t>(i)] = 0.45f *
                                                   std::sin(2 * engine::PI * 1400.0f * i / SAMPLE_RATE) *
                                                   (1.0f - static_cast<float>(into) / tick);
    return Clip(name, std::move(samples));
}

engine::audio::ClipPtr BlastClip(const std::string& name) {
    std::vector<float> samples(static_cast<std::size_t>(SAMPLE_RATE));
    std::uint32_t noise = 0x9E3779B9u; // fixed, so every run sounds the same
    float low = 0;
    for (int i = 0; i < SAMPLE_RATE; ++i) {
        // Unsigned overflow wraps, which this generator relies on. The upper 24 bits fit a float
        // exactly and are scaled to run from -1 to just below 1.
        noise = noise * 1664525u + 1013904223u;
        const float white = static_cast<float>(noise >> 8) / static_cast<float>(1u << 24) * 2 - 1;
        low += (white - low) * 0.06f; // a boom rather than a hiss
        // Smoothing makes the noise quieter, so it is raised 3.5 times and clamped to the valid
        // range; the decay leaves about 3% at the end.
        samples[static_cast<std::size_t>(i)] =
            std::clamp(low * 3.5f * std::exp(-3.5f * i / SAMPLE_RATE), -1.0f, 1.0f);
    }
    return Clip(name, std::move(samples));
}

engine::audio::ClipPtr CryClip(const std::string& name, float fromHz, float toHz) {
    const int total = SAMPLE_RATE * 2 / 5;
    std::vector<float> samples(static_cast<std::size_t>(total));
    float phase = 0;
    for (int i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / total;
        // The phase is summed step by step because the pitch changes. Taking the sine of pitch
        // times time would double the sweep: 700 to 250 Hz would fall through zero to -200.
        phase += 2 * engine::PI * (fromHz + (toHz - fromHz) * t) / SAMPLE_RATE;
        samples[static_cast<std::size_t>(i)] = 0.4f * std::sin(phase) * (1 - t);
    }
    return Clip(name, std::move(samples));
}

} // namespace tenfold::bombtag
