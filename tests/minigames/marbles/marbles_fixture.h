#pragma once
// The marbles level as the game builds it, with its parts looked up and helpers to aim
// and throw the way a player does.
#include "engine/physics/rigidbody.h"
#include "minigames/marbles/black_hole.h"
#include "minigames/marbles/marble.h"
#include "minigames/marbles/marble_axis.h"
#include "minigames/marbles/marble_game_manager.h"
#include "minigames/marbles/marble_game_ui.h"
#include "minigames/marbles/marble_hole.h"
#include "minigames/marbles/marble_trajectory.h"
#include "shell/ui_manager.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::marbles_test {

using test::FRAME;

struct MarblesWorld : test::LevelSceneWorld {
    explicit MarblesWorld(int level = 1, std::uint64_t seed = 1)
        : LevelSceneWorld(Stages::marble, level, seed) {}

    MarbleGameManager& match() { return *MarbleGameManager::Existing(); }
    MarbleGameUI& screen() { return *world.FindObjectOfType<MarbleGameUI>(true); }
    MarbleAxis& gauge() { return *world.FindObjectOfType<MarbleAxis>(true); }
    MarbleHole& hole(int i) { return *match().listHole[static_cast<std::size_t>(i)]; }
    std::string Text(std::string_view path) { return engine::ui::TextOf(world, path).value_or(""); }

    // Play, through the countdown, to the first marble in hand.
    void PlayToFirstMarble() {
        Play();
        ASSERT_TRUE(StepUntil([&] { return match().marbleReady; }, 6));
        world.Frame();
    }
    // Two taps: the first when the needle reads about `direction`, the second when the bar
    // about `strength`; then on until the marble has left the hand.
    void Throw(float direction, float strength) {
        ASSERT_TRUE(StepUntil([&] { return std::abs(gauge().NeedleDegrees() / 20 - direction) < 0.05f; }, 4));
        ASSERT_TRUE(Tap("marbleGameUI/tabButton"));
        ASSERT_TRUE(StepUntil([&] { return screen().phase() == MarbleGameUI::Phase::Force; }, 1));
        ASSERT_TRUE(StepUntil([&] { return std::abs(gauge().BarLength() / 400 - strength) < 0.03f; }, 3));
        ASSERT_TRUE(Tap("marbleGameUI/tabButton"));
        ASSERT_TRUE(StepUntil([&] { return match().marble && match().marble->isMoving; }, 3));
    }
};

} // namespace tenfold::marbles_test
