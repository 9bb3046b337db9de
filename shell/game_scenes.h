#pragma once
// The build's scene table: the start scene at build index 0, the ten level scenes at 1 to
// 10 in `Stages` order (build index = `Stages` value + 1), "Loading" after them, and the
// scenes known by name only.
#include <string_view>

#include "shell/enums.h"
#include "shell/practice.h"

namespace engine {
class Scene;
class SceneManager;
} // namespace engine

namespace tenfold {

struct GameContent;

inline constexpr int START_SCENE_INDEX = 0;
inline constexpr int LOADING_SCENE_INDEX = 11;
inline constexpr const char* START_SCENE = "InitScene";
inline constexpr const char* LOADING_SCENE = "Loading";

constexpr int LevelBuildIndex(Stages stage) {
    return static_cast<int>(stage) + 1;
}
std::string_view LevelSceneName(Stages stage);

// The scene table, with each level scene built from `content`'s record for its minigame
// (none: the shell alone) and the content's level parts; the chooser's practice scene of
// each minigame in `content` that has one (by name, outside the build indices); registers
// the minigames' autopilots.
void RegisterGameScenes(engine::SceneManager& scenes, GameContent content);

void BuildStartScene(engine::Scene& scene, const GameContent& content);
void BuildLoadingScene(engine::Scene& scene);
// A button whose practice scene is not in the build stays disabled and says so.
void BuildChooseGameScene(engine::Scene& scene);
void BuildLevelScene(engine::Scene& scene, Stages stage, const GameContent& content, bool practice = false);

} // namespace tenfold
