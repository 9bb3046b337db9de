#pragma once
// The player's fighter as the brawling minigames share it: steered by the joystick
// "movement" through its character mover, with gravity, a ground probe at `groundCheck`, a
// jump on the button "Jump", a punch thrown by letting go of the stick after running, a stun
// when punched, and a launch by spring boards. A minigame's player class derives from it,
// passes its row of departures (PlayerMotionSettings) and adds its own rules.
//
// Frozen while `readyState`, `isDead` or `isVictory` is set. Subscribes to "Victory" and
// "Booster" from creation to destruction. The mover, the animation relay, the sound bank and
// the particles are looked up on the same object on first use.
#include <any>

#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "fighters/audio_entity.h"
#include "fighters/bomb_game_entity_particle.h"
#include "fighters/character_animation.h"
#include "fighters/fighter_motion_settings.h"
#include "fighters/launchable.h"
#include "fighters/punch_hit_box.h"

namespace tenfold {

class PlayerFighter : public engine::Component, public LaunchablePlayer {
public:
    PlayerMotionSettings motion;
    engine::Weak<engine::GameObject> groundCheck; // at the feet
    engine::Weak<engine::GameObject> arrowOnHead; // may be empty
    engine::Weak<PunchHitBox> punchHitBox;        // may be empty
    engine::Weak<AudioEntity> audioEntity;        // looked up on first use when empty

    float speed;
    float jumpHeight = 1.0f;
    float jumpForce;
    float stunTime; // seconds
    float speedCoefficient = 1.0f;
    float minYToLose = -15.0f; // with the box probe: the height at which a fall ends the fighter

    bool isFalling;
    bool isRunning = false;
    bool isPunching = false;
    bool isStunned = false;
    bool isDead = false;
    bool isVictory = false;
    bool readyState = true;
    bool falled = false; // with the box probe: fell off, the stick no longer steers
    engine::Vector3 lastVectorMove;

    explicit PlayerFighter(const PlayerMotionSettings& settings);

    void SetReadyState(bool ready) { readyState = ready; }
    // For a punch control: a punch unless one is under way.
    void Punch();
    void DoPunch();
    void OnEndPunch();
    // A stun of `stunTime`; a second punch starts it afresh.
    void BePunched();
    // A launch along `direction`, as a spring board gives it.
    void Jump(engine::Vector3 direction);
    void FaceCharacterToCam();
    void FaceArrowToCam();
    void OnVictory(const std::any& data);

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // "Booster": the minigame's own boosters.
    virtual void OnBooster(const std::any&) {}
    // Letting go with LetGo::Shove.
    virtual void ArmShove() {}
    // After gravity each frame, before the arrow turns.
    virtual void AfterGravity() {}
    // With the box probe, once the fall reaches `minYToLose`.
    virtual void OnFellOff() {}

    engine::physics::CharacterController* Mover();
    CharacterAnimation* Anim();
    AudioEntity* Sounds();
    BombGameEntityParticle* Particles();
    void PlaySound(const char* name);
    void StopSound(const char* name);

private:
    void ProbeGround();
    void ProbeGroundByBox();
    void Land();
    void Steer(float dt, engine::Vector3& move);
    engine::Sequence StunFor();
    engine::Weak<engine::physics::CharacterController> _characterController;
    engine::Weak<CharacterAnimation> _characterAnimation;
    engine::Weak<BombGameEntityParticle> _bombGameEntityParticle;
    engine::SequenceHandle stun_;
};

} // namespace tenfold
