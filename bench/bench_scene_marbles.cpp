// Scenes: one simulated frame of the marbles level, everything but drawing, with every marble
// of the level on the board and moving: at level counter 1 (4 marbles), at 10 (22 marbles,
// one hole that jumps) and at 10 with Double Up (44). The marbles are thrown across the board
// and kicked on whenever they slow down, so the physics never settles; the match's manager is
// taken away once they are out, so no score or stop ends the level under the clock.
#include <vector>

#include "bench/scene_bench.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_entity_manager.h"
#include "minigames/marbles/marble_game_manager.h"
#include "shell/gamemanager.h"

using namespace tenfold;
using engine::Vector3;

namespace {

struct KeepRolling {
    bool doubled = false;
    std::vector<engine::Weak<Marble>> marbles;

    Vector3 Kick(engine::World& world) const {
        return {world.random.Range(-3.0f, 3.0f), world.random.Range(0.5f, 2.0f),
                world.random.Range(-3.0f, 3.0f)};
    }

    void operator()(bench::SceneBench& bench, bool opened) {
        engine::World& world = bench.world;
        if (opened) marbles.clear();
        MarbleGameManager* match = MarbleGameManager::Existing();
        const Gamemanager* level = Gamemanager::ins.Get();
        if (marbles.empty() && match && level && level->startLevel) {
            const int total = match->numberMarbleInTotal * (doubled ? 2 : 1);
            MarbleEntityManager* factory = match->marbleEntityManager.Get();
            for (int i = 0; i < total && factory; ++i) {
                Marble* m = factory->Spawn();
                m->transform().SetPosition(
                    {world.random.Range(-1.9f, 1.9f), 0.4f, world.random.Range(1.7f, 6.3f)});
                m->maxMovingSeconds = 1e9f;
                m->Shoot(world.random.Range(-1.0f, 1.0f), world.random.Range(0.2f, 0.5f));
                marbles.emplace_back(m);
            }
            world.Destroy(&match->gameObject());
        }
        for (auto& weak : marbles)
            if (Marble* m = weak.Get()) {
                engine::physics::Rigidbody* body = m->Body();
                if (body->velocity().Magnitude() < 1.5f) body->SetVelocity(Kick(world));
            }
    }
};

void MarblesFrame(benchmark::State& state) {
    KeepRolling drive;
    drive.doubled = state.range(1) != 0;
    bench::SceneFrames(state, Stages::marble, static_cast<int>(state.range(0)),
                       [&drive](bench::SceneBench& b, bool opened) { drive(b, opened); });
}
BENCHMARK(MarblesFrame)
    ->Args({1, 0})
    ->Args({10, 0})
    ->Args({10, 1})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "marbles");
}
