#pragma once
// The tug-of-war level as the game builds it, with its rope and gauge looked up.
#include "minigames/tug_of_war/pull_control.h"
#include "minigames/tug_of_war/pull_game_ui.h"
#include "minigames/tug_of_war/tug_names.h"
#include "shell/ui_manager.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::tug_test {

using test::FRAME;

struct TugWorld : test::LevelSceneWorld {
    pullControl* control = nullptr;
    PullGameUI* gauge = nullptr;

    explicit TugWorld(int level = 1, std::uint64_t seed = 1) : LevelSceneWorld(Stages::pull, level, seed) {
        control = world.FindObjectOfType<pullControl>(true);
        gauge = world.FindObjectOfType<PullGameUI>(true);
    }
    // Play, then on until the pull is on (the panel shows 4 s after "ReadyGame").
    void PlayToPull() {
        Play();
        StepUntil([&] { return control->startGame; }, 6);
    }
    float RopeZ() const { return control->moveObj->transform().position().z; }
    // A finger's tap on the gauge's button, landing in the next frame.
    void TapGauge() {
        ASSERT_TRUE(Tap(tug::GAUGE_BUTTON));
        world.Frame();
    }
};

} // namespace tenfold::tug_test
