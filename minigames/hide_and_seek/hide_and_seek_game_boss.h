#pragma once
// A seeker. It patrols the cells of `bigMap`, walking to a random point of a cell it has not
// used in its last legs and resting there; every 0.1 s it asks its cone whom it sees and
// chases the nearest, walking on to where it last saw them. Whoever enters its volume is
// caught. As the countdown runs down it walks faster, rests less and sees further.
#include <deque>
#include <vector>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/component.h"
#include "engine/visual/particle_system.h"
#include "fighters/audio_entity.h"
#include "fighters/character_animation.h"
#include "minigames/hide_and_seek/block.h"
#include "minigames/hide_and_seek/vision_cone.h"

namespace tenfold {

class HideAndSeekGameBoss final : public engine::Component {
public:
    engine::Weak<AudioEntity> audioEntity;
    engine::Weak<engine::visual::ParticleSystem> punchEffect;
    engine::Weak<VisionCone> visionCone;

    Block bigMap;
    int numberRow = 2;
    int numberCol = 4;
    std::vector<Block> blockList;
    std::deque<int> lastPatrolBlock;
    int numberBlockToRepatrol = 3; // recent cells left out of the next draw
    int randomBlock = -1;
    engine::Vector3 targetPosition;
    engine::Weak<engine::GameObject> attackTarget;

    bool readyState = true;
    bool isRestTime = false;
    bool isStopAction = false;
    float restTime = 1.0f; // seconds between legs
    float defaultAttackRange = 7.0f;
    float defaultSpeed = 0.0f; // the agent's, at creation
    float defaultRestTime = 1.0f;
    float attackRange = 7.0f;
    engine::SequenceHandle corGetRest;

    void SetReadyState(bool ready);
    // `timePercentRemaining` from just under 1 down to 0.
    void StrongerFollowTime(float timePercentRemaining);
    void StopAction();
    void SetAttackTarget(engine::GameObject* target) { attackTarget = target; }
    // One patrol leg: a fresh cell and a point in it.
    void Patrol();

    engine::nav::NavMeshAgent* Agent();

protected:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::physics::Collider& other) override;

private:
    CharacterAnimation* Anim();
    void Run(bool run);
    int DrawBlock();
    void PunchShow();
    void RestThenPatrol();
    engine::Sequence Rest();
    engine::Sequence Detect();
    engine::Weak<engine::nav::NavMeshAgent> _agent;
    engine::Weak<CharacterAnimation> _characterAnimation;
    bool looking_ = false;
};

} // namespace tenfold
