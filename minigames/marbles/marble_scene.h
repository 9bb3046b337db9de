#pragma once
// The marbles level scene, built in code: the board with its nine holes, their lids and
// black holes, the thrower and the guard, the marbles and the flight preview, the camera;
// and, on the shell's in-game screen, the marbles panel with its gauge.
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine::visual {
class SkinnedMeshRenderer;
}

namespace tenfold {

class CameraFollow;
class Gamemanager;
class MarbleGameManager;
class MarbleHole;
class MarbleTrajectory;
struct ShellScene;

struct MarblesScene {
    MarbleGameManager* manager = nullptr;
    MarbleTrajectory* trajectory = nullptr;
    std::vector<MarbleHole*> holes;
    std::vector<engine::GameObject*> lids;
    engine::GameObject* map = nullptr;
    engine::GameObject* board = nullptr;
    CameraFollow* camera = nullptr;
    engine::visual::SkinnedMeshRenderer* body = nullptr; // the thrower's, dressed in the worn skin
};

inline constexpr int MARBLE_HOLES = 9;

MarblesScene BuildMarblesLevel(engine::Scene& scene, Gamemanager& manager);
// The marbles panel on the in-game screen; call after BuildShell.
void DressMarblesPanel(const ShellScene& shell);

} // namespace tenfold
