#pragma once
// The glass-bridge level as the game builds it, with its parts looked up and helpers to
// jump the way a player does, by the arrows of the in-game screen.
#include <cmath>

#include "engine/visual/renderer.h"
#include "minigames/glass_bridge/glass_cntrl.h"
#include "minigames/glass_bridge/glass_game_level_controller.h"
#include "minigames/glass_bridge/glass_names.h"
#include "minigames/glass_bridge/glass_player.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::glass_test {

using test::FRAME;

inline constexpr const char* ARROWS[3] = {"rightArrow", "midArrow", "leftArrow"};

struct GlassWorld : test::LevelSceneWorld {
    glassCntrl* cntrl = nullptr;
    glassPlayer* jumper = nullptr;
    GlassGameLevelController* builder = nullptr;

    explicit GlassWorld(int level = 1, std::uint64_t seed = 1) : LevelSceneWorld(Stages::glass, level, seed) {
        cntrl = world.FindObjectOfType<glassCntrl>(true);
        jumper = world.FindObjectOfType<glassPlayer>(true);
        builder = world.FindObjectOfType<GlassGameLevelController>(true);
        EXPECT_TRUE(cntrl && jumper && builder);
    }

    glassCntrl& bridge() { return *cntrl; }
    glassPlayer& player() { return *jumper; }

    // Taps play and steps on until the countdown has ended and the arrows are there.
    void PlayToJumping() {
        Play();
        ASSERT_TRUE(StepUntil([&] { return manager().startLevel; }, 6));
        world.Frame();
    }
    // The arrow for `dir` tapped, as a finger does; false when it is not on screen.
    bool Press(int dir) {
        if (!Tap(ARROWS[dir])) return false;
        world.Frame();
        return true;
    }

    engine::GameObject* Panel(int row, int column) {
        const GlassBox* box = bridge().Row(row);
        return box ? box->glass.at(static_cast<std::size_t>(column)).Get() : nullptr;
    }
    float SafeX(int row) { return Panel(row, bridge().SafeColumn(row))->transform().position().x; }
    bool Lit(int row, int column) {
        engine::GameObject* panel = Panel(row, column);
        auto* look =
            panel->transform().GetChild(0)->gameObject().GetComponent<engine::visual::MeshRenderer>();
        return look->sharedMaterial() == bridge().materialGreen;
    }
    // The arrow that takes the jumper from where it stands to the panel at `x` of the next row.
    int DirTo(float x) {
        const float from = player().transform().position().x;
        if (bridge().Row(0)->glass.size() == 2) return x > 0 ? 0 : 2;
        if (x - from > 2) return 0;
        if (x - from < -2) return 2;
        return 1;
    }
    // One correct jump, pressed and landed.
    void JumpSafely() {
        const int next = player().currentGlassBoxIndex + 1;
        ASSERT_TRUE(Press(DirTo(SafeX(next))));
        world.Step(glassPlayer::JUMP_SECONDS + 0.05);
    }
};

} // namespace tenfold::glass_test
