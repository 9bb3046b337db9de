#pragma once
// The red-light level as the game builds it, with its parts looked up and helpers to play it
// the way a player does.
#include "minigames/red_light_green_light/bomb_range.h"
#include "minigames/red_light_green_light/detector.h"
#include "minigames/red_light_green_light/enemies.h"
#include "minigames/red_light_green_light/green_game_level.h"
#include "minigames/red_light_green_light/obstacle_range.h"
#include "minigames/red_light_green_light/player.h"
#include "minigames/red_light_green_light/red_light_scene.h"
#include "shell/ui_manager.h"
#include "tests/shell/level_scene_fixture.h"

namespace tenfold::redlight_test {

using test::FRAME;
using test::TimedSounds;

struct RedLightWorld : test::LevelSceneWorld {
    RedLightScene scene;

    explicit RedLightWorld(int level = 1, std::uint64_t seed = 1)
        : LevelSceneWorld(Stages::green, level, seed) {
        Find();
    }

    // The scene's parts, looked up as a test driver would.
    void Find() {
        scene.detector = world.FindObjectOfType<Detector>(true);
        scene.runner = ScenePlayer();
        scene.bots = world.FindObjectsOfType<enemies>(true);
        scene.map = world.Find("Map");
        scene.finish = world.Find("Map/Finish");
        scene.startArea = world.Find("StartArea");
        scene.level = world.FindObjectOfType<GreenGameLevel>(true);
        scene.obstacles = world.FindObjectOfType<ObstacleRange>(true);
        scene.bombRange = world.FindObjectOfType<BombRange>(true);
        scene.camera = world.FindObjectOfType<CameraFollow>(true);
        ASSERT_TRUE(scene.detector && scene.runner && scene.map && scene.finish);
    }

    Detector& doll() { return *scene.detector; }
    player& runner() { return *scene.runner; }

    // Play, then on to the first green light.
    void PlayToGreen() {
        Play();
        world.StepUntil([&] { return sounds->Count("PlayOther GreenLight") > 0; }, 5);
    }
    // Steps to the red phase `n` (from 1) and on until the doll faces the field.
    bool StepToDetection(int n) {
        return StepUntil([&] { return sounds->Count("PlayOther RedLight") >= n && doll().DetectionLive(); },
                         90);
    }
};

} // namespace tenfold::redlight_test
