#pragma once
// A particle effect modelled simply: particles are born at the system's transform, fly
// along its forward inside a cone, age and die; a renderer draws them as sprites later.
// It simulates in the systems' update while its object is active, by scaled time (or
// unscaled, for effects in the UI during a pause). Its randomness is its own, so effects
// never change the draws of the game's generator.
//
// Play starts emission from the beginning unless the system is emitting already (a
// finished burst can be played again while its last particles still fly) and resumes a
// paused one. A system that plays on awake starts afresh each time its object is enabled.
// Play, Stop, Pause and Clear act on child systems too unless told otherwise.
#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace engine::visual {

struct Particle {
    Vector3 position; // in the system's simulation space
    Vector3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color;

    // Drawn size now, for a system whose particles end at `endSize` times their start.
    float SizeAt(float endSize) const {
        const float t = lifetime > 0 ? std::clamp(age / lifetime, 0.0f, 1.0f) : 0.0f;
        return size * (1.0f + (endSize - 1.0f) * t);
    }
};

struct ParticleBurst {
    float time = 0; // seconds into each cycle
    int count = 0;
};

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
enum class SimulationSpace { Local, World };

class ParticleSystem final : public Component {
public:
    float duration = 5.0f; // seconds of one emission cycle
    bool looping = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    float endSize = 1.0f; // a particle's size as it dies, times its start size: smoke swells, sparks dwindle
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    float rateOverTime = 10.0f; // particles a second while emitting
    std::vector<ParticleBurst> bursts;
    float coneAngle = 25.0f; // degrees off the forward; 0 emits straight ahead

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Particles at once, whether or not the system plays.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds into the current emission cycle.
    float time() const { return static_cast<float>(ToSeconds(timeUs_)); }

    // Simulates `deltaUs` of world time; the particle simulation calls it.
    void Advance(Micros deltaUs);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    template <class Fn> void ForSelfAndChildren(bool withChildren, Fn fn);
    void PlaySelf();
    void Spawn();
    void EmitDue(Micros from, Micros to);

    Random random_{0x5EED};
    std::vector<Particle> particles_;
    Micros timeUs_ = 0;
    double rateCarry_ = 0; // fractions of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool registered_ = false;
};

} // namespace engine::visual
