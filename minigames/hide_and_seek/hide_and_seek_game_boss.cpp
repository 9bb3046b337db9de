/*
 * Runs a seeker as a loop of walking, resting and chasing. Releasing it from the ready state
 * starts the first leg and a repeating look through the vision cone; after that, Update notices
 * each arrival and starts a rest, and the rest's end starts the next leg. A sighting cuts into
 * this loop by cancelling the rest and redirecting the agent. The flags for ready, resting and
 * stopped decide which of these may act, while catching depends only on trigger contact and the
 * stopped flag.
 */
#include "minigames/hide_and_seek/hide_and_seek_game_boss.h"

#include <algorithm>

#include "engine/nav/navigation_system.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "minigames/hide_and_seek/hide_and_seek_character.h"
#include "minigames/hide_and_seek/hide_and_seek_game_enemy.h"
#include "minigames/hide_and_seek/hide_names.h"

namespace tenfold {

using engine::Vector3;

static constexpr float PATROL_SAMPLE = 5.0f; // metres from a drawn point to the walkable area
static constexpr float LOOK_EVERY = 0.1f;    // seconds
static constexpr int PATROL_TRIES = 4;

void HideAndSeekGameBoss::Awake() {
    blockList = CutBlocks(bigMap, numberRow, numberCol);
    // The draw needs one cell outside the remembered ones, and the memory at least one.
    const int cells = static_cast<int>(blockList.size());
    // Eight cells allow a memory of 1 to 7, so the default 3 stands. A single cell gives 1, the
    // case for which DrawBlock has to forget.
    numberBlockToRepatrol = std::clamp(numberBlockToRepatrol, 1, std::max(1, cells - 1));
    defaultAttackRange = 7.0f;
    defaultRestTime = 1.0f;
    // Kept as the base for StrongerFollowTime, which works from it each time so that the gain does
    // not pile up from second to second.
    if (engine::nav::NavMeshAgent* a = Agent()) defaultSpeed = a->speed;
}

engine::nav::NavMeshAgent* HideAndSeekGameBoss::Agent() {
    if (!_agent) _agent = GetComponent<engine::nav::NavMeshAgent>();
    return _agent.Get();
}

CharacterAnimation* HideAndSeekGameBoss::Anim() {
    if (!_characterAnimation) _characterAnimation = GetComponent<CharacterAnimation>();
    return _characterAnimation.Get();
}

void HideAndSeekGameBoss::Run(bool run) {
    if (CharacterAnimation* a = Anim()) a->Run(run);
}

void HideAndSeekGameBoss::SetReadyState(bool ready) {
    readyState = ready;
    if (ready || looking_) return; // one patrol and one lookout per seeker
    looking_ = true;
    Patrol();
    StartSequence(Detect());
}

// Gives the index of a cell outside the remembered ones and remembers it, or -1 when the map has
// no cells.
int HideAndSeekGameBoss::DrawBlock() {
    if (blockList.empty()) return -1;
    std::vector<int> allowed;
    while (true) {
        for (int i = 0; i < static_cast<int>(blockList.size()); ++i)
            if (std::find(lastPatrolBlock.begin(), lastPatrolBlock.end(), i) == lastPatrolBlock.end())
                allowed.push_back(i);
        if (!allowed.empty()) break;
        lastPatrolBlock.pop_front(); // a memory as large as the map: forget the oldest
    }
    const int pick =
        allowed[static_cast<std::size_t>(world().random.Range(0, static_cast<int>(allowed.size())))];
    // Dropping the oldest before adding keeps the memory within its limit: with a limit of 3, {2,
    // 5, 1} and a pick of 6 become {5, 1, 6}.
    if (static_cast<int>(lastPatrolBlock.size()) >= numberBlockToRepatrol) lastPatrolBlock.pop_front();
    lastPatrolBlock.push_back(pick);
    return pick;
}

void HideAndSeekGameBoss::Patrol() {
    engine::World& w = world();
    auto& nav = w.System<engine::nav::NavigationSystem>();
    for (int attempt = 0; attempt < PATROL_TRIES; ++attempt) {
        const int cell = DrawBlock();
        if (cell < 0) break;
        randomBlock = cell;
        const Block& b = blockList[static_cast<std::size_t>(cell)];
        // Two independent fractions spread the point evenly over the cell: a cell starting at x =
        // -20 and 10 m wide gives x = -15 for u = 0.5.
        const float u = w.random.Range(0.0f, 1.0f), v = w.random.Range(0.0f, 1.0f);
        const Vector3 drawn{b.bottomLeftPosition.x + u * b.sizeX, b.bottomLeftPosition.y,
                            b.bottomLeftPosition.z + v * b.sizeZ};
        auto hit = nav.SamplePosition(drawn, PATROL_SAMPLE);
        if (!hit) continue; // a cell with no floor near the point: draw again
        targetPosition = hit->position;
        if (engine::nav::NavMeshAgent* a = Agent(); a && a->isOnNavMesh()) {
            a->SetStopped(false);
            a->SetDestination(targetPosition);
        }
        Run(true);
        return;
    }
    RestThenPatrol(); // nowhere to go just now: rest and try again
}

void HideAndSeekGameBoss::RestThenPatrol() {
    isRestTime = true;
    // One handle holds the one rest; a timer left running would start a second patrol leg in the
    // middle of the next walk.
    StopSequence(corGetRest);
    corGetRest = StartSequence(Rest());
    Run(false);
}

void HideAndSeekGameBoss::Update() {
    // The rest flag keeps Update from restarting the timer each frame while the agent stands at
    // its goal.
    if (readyState || isStopAction || isRestTime) return;
    engine::nav::NavMeshAgent* a = Agent();
    if (!a || !a->isOnNavMesh() || a->pathPending()) return;
    // Being near is not enough: the agent must also have no path or stand still. This ends a chase
    // too, once the seeker reaches the last place it saw its target.
    if (a->remainingDistance() <= a->stoppingDistance && (!a->hasPath() || a->velocity() == Vector3::Zero()))
        RestThenPatrol();
}

engine::Sequence HideAndSeekGameBoss::Rest() {
    co_await engine::WaitForSeconds(restTime);
    isRestTime = false;
    Patrol();
}

engine::Sequence HideAndSeekGameBoss::Detect() {
    while (true) {
        co_await engine::WaitForSeconds(LOOK_EVERY);
        const VisionCone* cone = visionCone.Get();
        engine::GameObject* seen = cone ? cone->target.Get() : nullptr;
        if (!seen || isStopAction) continue;
        // Without this the rest would run out during the chase and Patrol would overwrite the
        // destination. The flag is cleared as well, or Update would never notice the arrival.
        StopSequence(corGetRest);
        isRestTime = false;
        SetAttackTarget(seen);
        if (engine::nav::NavMeshAgent* a = Agent(); a && a->isOnNavMesh()) {
            a->SetStopped(false);
            a->SetDestination(seen->transform().position());
        }
        Run(true);
    }
}

// Speed and rest change by 2 - p and the ranges by k. At p = 0.5 the speed is 1.5 times the base,
// the rest 0.67 s, the attack range 1.25 * 7 = 8.75 m and the cone 1.25 * 8.75 = 10.94 m, since k
// enters it twice. At p = 0 they are double, 0.5 s, 10.5 m and 15.75 m. p has to stay below 2,
// where the divisor reaches zero.
void HideAndSeekGameBoss::StrongerFollowTime(float p) {
    if (engine::nav::NavMeshAgent* a = Agent()) a->speed = (2 - p) * defaultSpeed;
    restTime = defaultRestTime / (2 - p);
    const float k = 1.5f - 0.5f * p;
    attackRange = k * defaultAttackRange;
    if (VisionCone* cone = visionCone.Get()) cone->VisionRange = k * attackRange;
}

void HideAndSeekGameBoss::StopAction() {
    isStopAction = true;
    if (engine::nav::NavMeshAgent* a = Agent(); a && a->isOnNavMesh()) a->SetStopped(true);
    if (CharacterAnimation* anim = Anim()) anim->Defeat();
    // Ends both the lookout and any rest, so neither can send the agent walking again.
    StopAllSequences();
}

void HideAndSeekGameBoss::PunchShow() {
    static constexpr const char* PUNCHES[] = {AudioEntityName::BOSS_PUNCH_1, AudioEntityName::BOSS_PUNCH_2,
                                              AudioEntityName::BOSS_PUNCH_3};
    // The draw gives 1 to 3, and taking one off turns it into an index from 0 to 2.
    const char* punch = PUNCHES[world().random.Range(1, 4) - 1];
    if (AudioEntity* bank = audioEntity.Get()) bank->PlaySound(punch);
    if (engine::visual::ParticleSystem* effect = punchEffect.Get()) effect->Play();
    if (CharacterAnimation* a = Anim()) a->Punch(true);
}

void HideAndSeekGameBoss::OnTriggerEnter(engine::physics::Collider& other) {
    if (isStopAction) return; // the match is decided: a stopped seeker catches nobody
    engine::GameObject& body = other.gameObject();
    const engine::Layers& layers = world().layers;
    if (body.layer() == layers.NameToLayer(hide::LAYER_ENEMY)) {
        auto* bot = body.GetComponent<HideAndSeekGameEnemy>();
        // Checked before PunchShow, so a fallen body sets off no second punch or sound.
        if (bot && bot->isDead) return; // a body already caught
        PunchShow();
        if (bot) bot->Die();
    } else if (body.layer() == layers.NameToLayer(hide::LAYER_CHARACTER)) {
        auto* player = body.GetComponent<HideAndSeekCharacter>();
        if (player && player->isDead) return;
        PunchShow();
        if (player) player->Die();
    }
}

} // namespace tenfold
