#pragma once
// A bot of plate jumping. It needs no navigation: it runs in straight lines between plate
// centres through its character mover, rests 0 to 1 s on arriving (its shove disarmed),
// and in each asking phase runs to the plate it chooses, where it rests until free running
// resumes. Whoever stands where no plate is falls; below `minYToLose` it dies, tells
// "EnemyDead" and is gone 3 s later.
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"
#include "fighters/audio_entity.h"
#include "fighters/character_animation.h"
#include "fighters/survival_game_entity_particle.h"
#include "minigames/plate_jumping/jumping_game_trigger_attack.h"
#include "minigames/plate_jumping/plate.h"

namespace tenfold {

class PlatesManager;

class JumpingGameEnemy final : public engine::Component {
public:
    engine::Weak<AudioEntity> audioEntity;
    engine::Weak<engine::GameObject> groundCheck;
    engine::Weak<JumpingGameTriggerAttack> jgTriggerAttack;

    float speed = 12.0f; // metres per second
    float speedCoefficient = 1.0f;
    float gravityValue = -9.81f;
    engine::Vector3 playerVelocity;
    engine::Vector3 forceDirection;

    bool readyState = true;
    bool isDead = false;
    bool isJumping = false;
    bool isFalling = true;
    bool isGrounded = true;
    bool beingPushed = false;
    bool restTime = false;
    bool falled = false;
    bool isRandomRestTime = true;

    float minRestTime = 0.0f; // seconds
    float maxRestTime = 1.0f;
    std::vector<engine::Vector3> listMovingPosition;
    std::vector<engine::Weak<Plate>> memories;
    engine::Vector3 targetPosition;
    engine::Vector3 targetDirection;
    float minDistanceOffset = 2.0f; // metres: arrived
    float choosePercent = 0.5f;     // chance of choosing a plate with the target
    float minYToLose = -15.0f;

    void SetReadyState(bool ready);
    void Remember(const PlatesManager& plateManager);
    void RunToAPlate(const PlatesManager& platesManager);
    void ContinueRandomRunning() { isRandomRestTime = true; }
    // With a plates manager, the asking phase's choice; without, a random plate centre.
    void GetNextPosition(const PlatesManager* platesManager);
    void OnPush();
    void BePushed(engine::Vector3 startPosition, float co);
    void CheckFallOut();
    void Die();
    void SetListMovingPosition(std::vector<engine::Vector3> listPosition) {
        listMovingPosition = std::move(listPosition);
    }
    void CheckIsRestingTimeAndStopRest();

protected:
    void Awake() override;
    void Update() override;

private:
    void ProbeGround();
    void Land();
    void Rest();
    void FaceTarget();
    engine::Sequence GetRest();
    engine::physics::CharacterController* Mover();
    CharacterAnimation* Anim();
    SurvivalGameEntityParticle* Effects();
    void PlaySound(const char* name);
    engine::Weak<engine::physics::CharacterController> _characterController;
    engine::Weak<CharacterAnimation> _characterAnimation;
    engine::Weak<SurvivalGameEntityParticle> _survivalGameEntityParticle;
    engine::SequenceHandle corGetRest;
};

} // namespace tenfold
