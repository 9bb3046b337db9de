#include "shell/screen_burst.h"

#include <cstdint>

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/visual/particle_system.h"
#include "shell/pop_effect.h"

namespace tenfold {

engine::visual::ParticleSystem* AddScreenBurstLayer(engine::GameObject& element,
                                                    const ScreenBurstLook& look) {
    auto* layer = element.AddComponent<engine::visual::ParticleSystem>();
    layer->playOnAwake = false;
    layer->looping = false;
    layer->duration = 0.2f;
    layer->rateOverTime = 0;
    layer->bursts = {{0, look.count}};
    layer->maxParticles = look.count;
    layer->startSpeed = look.speed;
    layer->startSize = look.size;
    layer->startLifetime = look.life;
    layer->startColor = look.color;
    layer->coneAngle = 80; // about the element's forward, which faces the viewer
    layer->gravityModifier = look.gravity;
    layer->endSize = look.endSize;
    layer->simulationSpace = engine::visual::SimulationSpace::Local;
    return layer;
}

static engine::visual::ParticleSystem* Emitter(engine::GameObject& pop, const char* name, engine::Vector2 at,
                                               const ScreenBurstLook& look) {
    engine::GameObject& spot = engine::ui::CreateElement(&pop, name, {10, 10}, at)->gameObject();
    return AddScreenBurstLayer(spot, look);
}

void AddScreenConfetti(engine::GameObject& pop, ConfettiEmitters& emitters) {
    // Inactive while the layers are added, so none plays before it is told to.
    const bool active = pop.activeSelf();
    pop.SetActive(false);
    // Slow and large, so the pieces hang over the headline and the bar, clear of the MREC.
    const auto piece = [](std::uint32_t hex, int count) {
        return ScreenBurstLook{engine::Color::Hex(hex), count, 650, 90, 2.4f, 0.9f, 60};
    };
    emitters.confettiDirectional1 = Emitter(pop, "confettiDirectional1", {-380, 300}, piece(0xFF5C8A, 40));
    emitters.confettiDirectional2 = Emitter(pop, "confettiDirectional2", {380, 300}, piece(0x3DD6F5, 40));
    emitters.confettiBlast1 = Emitter(pop, "confettiBlast1", {-200, 640}, piece(0xFFC83D, 46));
    emitters.confettiBlast2 = Emitter(pop, "confettiBlast2", {200, 640}, piece(0x7CE08A, 46));
    pop.SetActive(active);
}

} // namespace tenfold
