#pragma once
// The player's runner: steered by the joystick "movement" through its character mover
// once play has begun, never backwards. The doll marks it when it moves in red light and
// its guards shoot it (DeadMethod: the level is lost); obstacles bounce, slide or knock it
// over; reaching the "Finish" volume wins the level, once.
//
// The same component stands in the candy-carving scene for its animator and blood only:
// it moves only in a red-light level.
#include <any>
#include <vector>

#include "engine/anim/animation_event_receiver.h"
#include "engine/anim/animator.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "engine/visual/particle_system.h"
#include "minigames/red_light_green_light/animation_event.h"
#include "minigames/red_light_green_light/caught_marker.h"
#include "minigames/red_light_green_light/runner_motion.h"
#include "shell/pop_effect.h"
#include "shell/race_actors.h"

namespace tenfold {

class player final : public RaceRunner, public RunnerMotion, public engine::anim::AnimationEventReceiver {
public:
    float speed = 7.0f; // metres per second at full tilt; 0 once dead
    engine::Weak<engine::anim::Animator> anim;
    std::vector<engine::Weak<engine::physics::Rigidbody>> rbs; // ragdoll, from the children
    engine::Weak<engine::GameObject> figure; // the animated model: a falling body takes its place
    engine::Weak<engine::visual::ParticleSystem> particleBlood;
    engine::Weak<engine::GameObject> alert;     // the "caught" marker
    engine::Weak<CaughtMarker> caughtMarker;    // shows the alert, and over the falling body
    engine::Weak<engine::GameObject> indicator; // points the runner out
    engine::Weak<PopEffect> popEffect;
    engine::Weak<engine::GameObject> arrowOnHead; // optional, kept facing the camera
    engine::Weak<engine::GameObject> deadTag;     // optional, kept facing the camera
    engine::Weak<engine::GameObject> groundCheck; // origin of the ground probe
    engine::Weak<AnimationEvent> animationEvent;  // optional

    bool movingPlayer = false; // the joystick moved the runner this frame
    bool winGame = false;
    bool diePlayer = false; // caught by the doll
    bool canNotRun = false; // knocked over, until the stand-up event

    player();

    // "ReadyGame": turns to face the course.
    void StartGame(const std::any& data);
    void Jump(engine::Vector3 direction, float jumpHeight);
    void Slide(engine::Vector3 direction, float slideSpeed);
    // Shot: acts only on a runner the doll has caught (its alert showing).
    void DeadMethod();
    // True makes the ragdoll kinematic; false plays the death and lets it fall backwards (a
    // runner without a ragdoll of its own gets a falling body in place of its figure).
    void IsKinematic(bool option);
    void ParticleSystemBlood();
    void IeEndGame();
    void IeEndGameLose();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    engine::physics::CharacterController* Mover();
    bool ShouldMove() const;
    void Steer(float dt, engine::Vector3& move);
    void Finish();
    void FaceCamera();
    void Fall();
    engine::Weak<engine::physics::CharacterController> _characterController;
    engine::tween::Tween turn_;
};

// The scene's player runner, through the level manager; none outside a red-light scene.
player* ScenePlayer();

} // namespace tenfold
