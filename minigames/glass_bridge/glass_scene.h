#pragma once
// The glass-bridge level scene, built in code: the drop and the two platforms, the bridge
// builder with its row, light and ray templates, the bridge logic, the jumper and the
// cameras. The level-scene registration calls it with the scene's level manager before the
// shell is added, and binds the shell's arrow buttons after.
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace tenfold {

class Gamemanager;
class GlassGameLevelController;
class glassCntrl;
class glassPlayer;
struct ShellScene;

struct GlassScene {
    GlassGameLevelController* builder = nullptr;
    glassCntrl* bridge = nullptr;
    glassPlayer* jumper = nullptr;
    engine::GameObject* frame = nullptr; // rows, lights and the end platform hang under it
    engine::GameObject* rig = nullptr;   // the camera rig that travels with the jumper
};

GlassScene BuildGlassBridge(engine::Scene& scene, Gamemanager& manager);
// The arrows of the in-game screen move the jumper; call after BuildShell.
void BindGlassArrows(const ShellScene& shell);

} // namespace tenfold
