#pragma once
// Particles thrown out all round in a screen's plane, in canvas units, then falling: the
// result screens' confetti and the wheel's prize. Each layer is one burst that waits to be
// played.
#include "engine/core/math.h"
#include "engine/scene/game_object.h"

namespace engine::visual {
class ParticleSystem;
}

namespace tenfold {

struct ScreenBurstLook {
    engine::Color color;
    int count = 30;
    float speed = 1000; // canvas units a second
    float size = 60;
    float life = 1.4f;
    float endSize = 0.6f; // of the start size, as a piece dies
    float gravity = 140;  // of the world's 9.81, in canvas units per second squared
};

engine::visual::ParticleSystem* AddScreenBurstLayer(engine::GameObject& element, const ScreenBurstLook& look);

class ConfettiEmitters;

// Two bursts at the sides and two higher up, in the confetti's four colours,
// hung under `pop` (a full-screen element) and given to its emitters.
void AddScreenConfetti(engine::GameObject& pop, ConfettiEmitters& emitters);

} // namespace tenfold
