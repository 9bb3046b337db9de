#pragma once
// A bot fighter as the brawling minigames share it: it walks its navigation agent to random
// wander points and rests between them, punches by chance, is stunned when punched, flies
// on its character mover after a spring board's launch and walks on where it lands. A
// minigame's bot class derives from it, passes its row of departures (BotMotionSettings)
// and adds its own targets, chasing and fleeing through the hooks.
//
// Frozen while `readyState`, `isDead`, `isStopAction` or `isStunned` is set. Clearing the
// ready state sends it to its first wander point. The agent, the mover, the animation relay,
// the sound bank and the particles are looked up on the same object on first use.
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "fighters/audio_entity.h"
#include "fighters/bomb_game_entity_particle.h"
#include "fighters/character_animation.h"
#include "fighters/fighter_motion_settings.h"
#include "fighters/launchable.h"
#include "fighters/punch_hit_box.h"

namespace tenfold {

class BotFighter : public engine::Component, public LaunchableBot {
public:
    BotMotionSettings motion;
    engine::Weak<engine::GameObject> groundCheck; // at the feet
    engine::Weak<PunchHitBox> punchHitBox;        // may be empty
    engine::Weak<AudioEntity> audioEntity;        // looked up on first use when empty

    float walkRadius = 0.0f; // metres, of the last wander point
    float minWalkRadius, maxWalkRadius;
    float minRestTime, maxRestTime; // seconds
    float stunTime;                 // seconds
    bool restTime = false;          // resting at a wander point
    engine::SequenceHandle CorGetRest;

    bool readyState = true;
    bool isDead = false;
    bool isStopAction = false;
    bool isStunned = false;
    bool isJumping = false;
    bool isFalling = false;
    bool isGrounded = true;
    bool isPunching = false;
    bool beingPushed = false;
    engine::Vector3 forceDirection;
    engine::Vector3 playerVelocity;
    float gravityValue = -9.81f; // metres per second squared

    explicit BotFighter(const BotMotionSettings& settings);

    void SetReadyState(bool ready);
    // A new wander point; where none is walkable the bot stays put, rests and tries again.
    void GetNextPosition();
    // A punch with probability `percent` in [0, 1].
    void Punch(float percent);
    void DoPunch();
    void OnEndPunch();
    void BePunched();
    void Jump(engine::Vector3 direction) override;
    // The end of the match: stands and cheers for good.
    void StopAction();
    // After the minigame's death effects: notifies "EnemyDead" with this bot, then the bot
    // goes 3 s later.
    void Remove();

    engine::nav::NavMeshAgent* Agent();

protected:
    void Awake() override;
    void Update() override;

    // Step 2 of the frame: the minigame's chase.
    virtual void Retarget() {}
    // Step 6: the minigame's flee check.
    virtual void FleeCheck() {}
    // On arrival: true keeps the bot walking instead of resting.
    virtual bool KeepsWalkingOnArrival() { return false; }
    virtual void OnLaunched() {}
    virtual void OnLanded() {}
    // Where wander points are drawn around: the bot itself unless the minigame says otherwise.
    virtual engine::Vector3 WanderCentre();

    engine::physics::CharacterController* Mover();
    CharacterAnimation* Anim();
    AudioEntity* Sounds();
    BombGameEntityParticle* Particles();
    void PlaySound(const char* name);
    // Turns the bot about the vertical towards `point`.
    void Face(engine::Vector3 point);
    void FaceSteeringTarget();
    // Agent commands that skip an agent that is off, flying or off the mesh.
    void StopAgent();
    void ResumeAgent();

private:
    void ProbeAndLand();
    bool Arrived();
    engine::Sequence Rest();
    engine::Sequence StunFor();
    engine::Sequence RemoveLater();
    engine::Weak<engine::nav::NavMeshAgent> _agent;
    engine::Weak<engine::physics::CharacterController> _characterController;
    engine::Weak<CharacterAnimation> _characterAnimation;
    engine::Weak<BombGameEntityParticle> _bombGameEntityParticle;
    engine::SequenceHandle stun_;
};

} // namespace tenfold
