#include "shell/init_scene.h"

#include "engine/scene/world.h"

namespace tenfold {

void InitScene::Start() {
    StartSequence(OpenLoading());
}

engine::Sequence InitScene::OpenLoading() {
    // Game time: while a consent form holds the time scale at 0, the start scene waits too.
    co_await engine::WaitForSeconds(m_timeLoadScene);
    world().scenes.LoadScene(LOADING_SCENE);
}

} // namespace tenfold
