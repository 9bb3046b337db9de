/*
 * Creates four particle emitters as children of one object and stores them in the effect component
 * it returns. One helper makes both kinds of emitter from a flag, so a change to its numbers
 * alters both jets or both blasts together.
 */
#include "shell/confetti_pop.h"

#include "engine/visual/particle_system.h"
#include "engine/visual/primitive.h"

namespace tenfold {

using engine::Color;

static engine::visual::ParticleSystem* Confetti(engine::GameObject& parent, const char* name, Color color,
                                                float yaw, bool directional) {
    engine::visual::ParticleLook look{
        color, directional ? 40 : 60,      directional ? 9.0f : 6.0f, 0.18f, 1.6f,
        0.4f,  directional ? 20.0f : 70.0f};
    look.euler = {-90, 0, 0};
    engine::visual::ParticleSystem* burst = engine::visual::CreateParticles(&parent, name, {}, look);
    // A pitch of -90 sends a blast straight up, while -60 tips a jet 30 degrees away from that.
    // The yaw of -40 or 40 then turns the two tipped jets to opposite sides.
    burst->transform().SetLocalEulerAngles({directional ? -60.0f : -90.0f, yaw, 0});
    return burst;
}

PopEffect* AddArenaConfetti(engine::GameObject& pop) {
    auto* confetti = pop.AddComponent<PopEffect>();
    confetti->confettiDirectional1 = Confetti(pop, "confettiDirectional1", Color::Hex(0xFFD166), -40, true);
    confetti->confettiDirectional2 = Confetti(pop, "confettiDirectional2", Color::Hex(0x06D6A0), 40, true);
    confetti->confettiBlast1 = Confetti(pop, "confettiBlast1", Color::Hex(0xEF476F), 0, false);
    confetti->confettiBlast2 = Confetti(pop, "confettiBlast2", Color::Hex(0x118AB2), 0, false);
    return confetti;
}

} // namespace tenfold
