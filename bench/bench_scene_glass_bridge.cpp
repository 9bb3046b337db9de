// Scenes: one simulated frame of the glass-bridge level, everything but drawing (physics
// over every shard body, the path show, the jumper's tweens and the shell around them), at
// glass level 1 and at 12, the hardest: twelve rows of three panels shown a tenth of a second
// a row. The player jumps along the safe path whenever a jump is allowed.
#include <cmath>

#include "bench/scene_bench.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_player.h"

using namespace tenfold;

namespace {

struct Walk {
    engine::Weak<glassPlayer> jumper;
    engine::Weak<glassCntrl> bridge;

    void operator()(bench::SceneBench& bench, bool opened) {
        if (opened) {
            jumper = bench.world.FindObjectOfType<glassPlayer>();
            bridge = bench.world.FindObjectOfType<glassCntrl>();
        }
        glassPlayer* j = jumper.Get();
        glassCntrl* b = bridge.Get();
        if (!j || !b || j->canJump || !b->startGame) return;
        const GlassBox* row = b->Row(j->currentGlassBoxIndex + 1);
        const int safe = b->SafeColumn(j->currentGlassBoxIndex + 1);
        if (!row || safe < 0) return;
        const float x = row->glass[static_cast<std::size_t>(safe)]->transform().position().x;
        const float from = j->transform().position().x;
        if (row->glass.size() == 2)
            j->Movement(x > 0 ? 0 : 2);
        else
            j->Movement(x - from > 2 ? 0 : x - from < -2 ? 2 : 1);
    }
};

void GlassBridgeFrame(benchmark::State& state) {
    Walk walk;
    bench::SceneFrames(state, Stages::glass, static_cast<int>(state.range(0)),
                       [&walk](bench::SceneBench& b, bool opened) { walk(b, opened); });
}
BENCHMARK(GlassBridgeFrame)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace

int main(int argc, char** argv) {
    return bench::RunSceneBenchmarks(argc, argv, "glass bridge");
}
