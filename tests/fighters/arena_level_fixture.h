#pragma once
// An arena minigame's level as the game builds it, with its match and player looked up, for
// the fixtures of the minigames whose fighters walk on the navigation mesh.
#include "engine/nav/nav_mesh_agent.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::test {

template <class Match, class Player> struct ArenaLevelWorld : LevelSceneWorld {
    Match* match = nullptr;
    Player* player = nullptr;

    ArenaLevelWorld(Stages stage_, int level, std::uint64_t seed) : LevelSceneWorld(stage_, level, seed) {
        match = world.FindObjectOfType<Match>(true);
        player = world.FindObjectOfType<Player>(true);
    }
    // Play, then on to the end of the 3-2-1-READY countdown; false when it never ends.
    bool PlayThroughCountdown() {
        Play();
        return StepUntil([&] { return !match->readyState; }, 6);
    }
    // Moves an agent-walked fighter to `at`, its agent with it.
    static void Warp(engine::Component& fighter, engine::Vector3 at) {
        if (auto* agent = fighter.GetComponent<engine::nav::NavMeshAgent>()) agent->Warp(at);
        fighter.transform().SetPosition(at);
    }
};

} // namespace tenfold::test
