#pragma once
// The rope's mechanism. `moveObj` carries the rope and both teams over the gap; the player's
// team stands ahead along this object's forward axis, the opponents behind. Each physics
// step the gauge (PullGameUI) asks for one step of pulling: by the player's team while the
// marker is in the zone, else by the opponents, who pull harder the longer it stays out.
// The trigger volume on this object sits over the gap: the first team body to enter it
// falls, and decides the level.
//
// "ReadyGame" starts the opening: 4 s later the pull is on. "Booster" brings FREEZE (the
// opponents stop pulling) and POWERUP (the player pulls twice as fast).
#include <any>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"
#include "engine/visual/renderer.h"
#include "shell/pop_effect.h"

namespace tenfold {

class pullControl final : public engine::Component {
public:
    engine::Weak<engine::GameObject> moveObj;
    std::vector<engine::Weak<engine::physics::Rigidbody>> playerRb; // tag "Player"
    std::vector<engine::Weak<engine::physics::Rigidbody>> enemyRb;  // tag "enemy"
    std::vector<engine::Weak<engine::anim::Animator>> animatorPlayer;
    std::vector<engine::Weak<engine::anim::Animator>> animatorEnemy;
    std::vector<engine::Weak<engine::visual::Renderer>> skinnedMeshRenderers; // the opponents' bodies
    engine::Weak<engine::visual::ParticleSystem> snowEffect;
    engine::Weak<engine::audio::AudioSource> snowSound;
    engine::Weak<engine::visual::ParticleSystem> buffEffect;
    engine::Weak<engine::GameObject> camWait;
    engine::Weak<engine::GameObject> camPlay;
    engine::Weak<PopEffect> popEffect;

    float levelFactor = 0.5f;         // the player's pulling speed, units per second
    float levelOffsetFactor = 0.1f;   // of levelFactor lost per level above 1
    float pullScaleFactor = 1.0f;     // 2 with POWERUP
    float pullEnemy = 0.5f;           // units per second per second outside the zone
    float bePulledScaleFactor = 1.0f; // 0 with FREEZE
    float time = 0.0f;                // seconds since the marker was last in the zone
    bool startGame = false;
    bool gameEnd = false;

    static constexpr float LEVEL_FLOOR = 0.25f; // units per second
    static constexpr float FALL_IMPULSE = 200.0f;
    // The player's pulling speed at `level`.
    static float PullingSpeed(float base, float offset, int level);

    void StartGame(const std::any& data); // "ReadyGame"
    void OnBooster(const std::any& data); // "Booster"
    // One physics step of pulling by the player's team, or by the opponents.
    void PullBackWithFactor();
    void BePulled();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    engine::Sequence Opening();
    void Move(float distance);
    void Fall(const std::vector<engine::Weak<engine::physics::Rigidbody>>& team, float impulse);
    void Trigger(const std::vector<engine::Weak<engine::anim::Animator>>& team, const char* trigger);
    bool opened_ = false;
};

} // namespace tenfold
