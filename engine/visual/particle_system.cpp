/*
 * Registers particle systems with the world's simulation and steps the active ones by scaled or
 * unscaled time. Each step first ages and moves the living particles, then emits what bursts and
 * rate owe for the elapsed part of the cycle. Emission and flight are separate: stopping a system
 * ends the births, while particles already out keep flying until their lifetime is up, unless they
 * are cleared.
 */
#include "engine/visual/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.h"
#include "engine/visual/particle_simulation.h"

namespace engine::visual {

void ParticleSimulation::Add(ParticleSystem* system) {
    systems_.emplace_back(system);
}

void ParticleSimulation::Remove(ParticleSystem* system) {
    std::erase_if(systems_, [system](const Weak<ParticleSystem>& w) { return !w || w == system; });
}

void ParticleSimulation::Update() {
    const Micros scaled = world_.clock.deltaUs();
    const Micros unscaled = ToMicros(world_.clock.unscaledDeltaTime());
    for (auto& w : systems_)
        if (ParticleSystem* s = w.Get(); s && s->isActiveAndEnabled())
            s->Advance(s->useUnscaledTime ? unscaled : scaled);
}

void ParticleSystem::Awake() {
    world().System<ParticleSimulation>().Add(this);
    registered_ = true;
}

void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    Clear(false);
    playing_ = false;
    PlaySelf();
}

void ParticleSystem::OnDestroy() {
    // The flag keeps a system that never went through Awake from removing an entry it didn't add.
    if (registered_) world().System<ParticleSimulation>().Remove(this);
}

template <class Fn> void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* s : gameObject().GetComponentsInChildren<ParticleSystem>(true)) fn(*s);
}

void ParticleSystem::PlaySelf() {
    // Resuming leaves the cycle time and the owed fraction as they were; only a real start resets
    // them.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_ && emitting_) return;
    playing_ = true;
    emitting_ = true;
    timeUs_ = 0;
    rateCarry_ = 0;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.playing_ = false;
        s.emitting_ = false;
        // Lifting the pause lets the remaining particles fly on and die, since Advance does
        // nothing while paused.
        s.paused_ = false;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.IsAlive()) s.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSystem::Spawn() {
    // At the cap a particle is dropped, not put off until there is room.
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    // A direction inside the cone about the local forward.
    const Vector2 disc = random_.insideUnitCircle() * std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * DEG2RAD);
    Vector3 direction = Vector3{disc.x, disc.y, 1.0f}.Normalized();
    Particle p;
    // World space takes position and rotation at birth, so moving the system later doesn't drag
    // its particles along.
    if (simulationSpace == SimulationSpace::World) {
        p.position = transform().position();
        direction = transform().rotation() * direction;
    }
    p.velocity = direction * startSpeed;
    p.lifetime = std::max(0.0f, startLifetime);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::EmitDue(Micros from, Micros to) {
    // Bursts at their time in the cycle: (from, to], and a burst at 0 as the cycle opens.
    for (const auto& b : bursts) {
        const Micros at = ToMicros(std::max(0.0f, b.time));
        // The open start and closed end fire a burst once per cycle: one at 0.5 s goes with the
        // step from 0.48 to 0.5, not with the next one.
        if ((at > from || (from == 0 && at == 0)) && at <= to) Emit(b.count);
    }
    // At 10 a second, a 0.016 s step owes 0.16 of a particle; the seventh brings the sum to 1.12,
    // emits one and carries 0.12 over.
    rateCarry_ += std::max(0.0f, rateOverTime) * ToSeconds(to - from);
    const int n = static_cast<int>(rateCarry_);
    rateCarry_ -= n;
    Emit(n);
}

void ParticleSystem::Advance(Micros deltaUs) {
    if (paused_ || deltaUs <= 0) return;
    const float dt = static_cast<float>(ToSeconds(deltaUs));
    const Vector3 gravity{0, -9.81f * gravityModifier * dt, 0};
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity += gravity;
        p.position += p.velocity * dt;
    }
    // Runs before emission, so the dead make room under the cap, and newborns first age and move
    // in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

    if (playing_ && emitting_) {
        const Micros cycle = ToMicros(std::max(0.0f, duration));
        Micros left = deltaUs;
        // Across the end of a cycle a looping system opens the next one; others stop emitting.
        for (int guard = 0; guard < 1000 && left > 0 && emitting_; ++guard) {
            const Micros step = cycle > 0 ? std::min(left, cycle - timeUs_) : left;
            EmitDue(timeUs_, timeUs_ + step);
            timeUs_ += step;
            left -= step;
            if (timeUs_ < cycle) break;
            if (looping && cycle > 0) {
                timeUs_ = 0; // a burst at 0 goes with the next cycle's first step
            } else {
                emitting_ = false;
            }
        }
    }
    // A one-shot system counts as playing until its last particle is gone.
    if (playing_ && !emitting_ && !looping && particles_.empty()) playing_ = false;
}

} // namespace engine::visual
